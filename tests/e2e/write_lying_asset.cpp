// Rewrites one header field of a good asset so that it declares far more than it holds,
// for the damaged-data runs.
// Usage: write_lying_asset <good file> <lying file> <field> <value> [<value>]
//   fields: picture-size WIDTH HEIGHT, wav-data BYTES, wav-rate HZ, wav-channels COUNT,
//           ogg-rate HZ, ogg-channels COUNT, ogg-samples COUNT
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "testing/lying_files/lying_assets.h"

namespace {

std::string Lie(std::string bytes, const std::string& field, long long value, long long second) {
    const auto u32 = static_cast<std::uint32_t>(value);
    if (field == "picture-size") {
        return PngDeclaring(std::move(bytes), u32, static_cast<std::uint32_t>(second));
    }
    if (field == "wav-data") {
        return WavDeclaringData(std::move(bytes), u32);
    }
    if (field == "wav-rate") {
        return WavDeclaringRate(std::move(bytes), u32);
    }
    if (field == "wav-channels") {
        return WavDeclaringChannels(std::move(bytes), static_cast<int>(value));
    }
    if (field == "ogg-rate") {
        return OggDeclaringRate(std::move(bytes), u32);
    }
    if (field == "ogg-channels") {
        return OggDeclaringChannels(std::move(bytes), static_cast<int>(value));
    }
    if (field == "ogg-samples") {
        return OggDeclaringLength(std::move(bytes), value);
    }
    throw std::invalid_argument("unknown field " + field);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: write_lying_asset <good> <lying> <field> <value> [<value>]\n");
        return 2;
    }
    const std::string good = ReadFileBytes(argv[1]);
    if (good.empty()) {
        std::fprintf(stderr, "write_lying_asset: cannot read %s\n", argv[1]);
        return 1;
    }
    try {
        const long long second = argc > 5 ? std::atoll(argv[5]) : 0;
        if (!WriteFileBytes(argv[2], Lie(good, argv[3], std::atoll(argv[4]), second))) {
            std::fprintf(stderr, "write_lying_asset: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "write_lying_asset: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
