// The PNG chunk walk that turns away cut, damaged and oversized pictures before libpng.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/checksums.h"
#include "platform/sdl/pictures/png_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string reason;
    CheckPngStructure(bytes, reason);
    CheckPngStructure(WithPngChecksumsRepaired(bytes), reason);
    return 0;
}
