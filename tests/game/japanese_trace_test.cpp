// In Japanese the game is what it always was: whole cycles record, byte for byte, the
// calls they recorded before the game had any other language, whether Japanese is the
// default or chosen.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/platform.h"
#include "shell/game_main.h"
#include "tests/game/call_trace.h"
#include "tests/game/night_scripts.h"
#include "tests/game/recorded_calls.h"

namespace {

struct TraceCase {
    const char* name;
    KeyScript (*script)();
    // TraceDigest of the run's CallTrace as the game recorded it with Japanese alone
    // (commit 3e8f1ca); a different digest means a changed call, argument or text.
    std::uint64_t japaneseDigest;
};

void PrintTo(const TraceCase& c, std::ostream* out) {
    *out << c.name;
}

const TraceCase kTraces[] = {
    {"good_night", GoodNight, 0x86259e6819b8612bull},
    {"bad_night", BadNight, 0x720241966d12be26ull},
};

std::string Record(const KeyScript& script, const char* language) {
    StartFreshRun();
    if (language != nullptr) {
        EXPECT_EQ(SetLanguage(language), 0);
    }
    RecordingPlatform::SetKeyScript(script);
    EXPECT_EQ(RunGame(), 0);
    std::vector<Frame> frames = RecordingPlatform::Frames();
    if (language != nullptr) {
        // The choice itself is the one call a player's --language adds.
        EXPECT_EQ(frames[0][0].name, "SetLanguage");
        frames[0].erase(frames[0].begin());
    }
    return CallTrace(frames);
}

class JapaneseTrace : public testing::TestWithParam<TraceCase> {};

TEST_P(JapaneseTrace, WholeCyclesRecordTheCallsTheyAlwaysDid) {
    const TraceCase& c = GetParam();
    const std::string byDefault = Record(c.script(), nullptr);
    // HOSHIMI_TRACE_PREFIX=/tmp/trace writes /tmp/trace.good_night and so on, to compare
    // with another build's byte for byte.
    if (const char* prefix = std::getenv("HOSHIMI_TRACE_PREFIX")) {
        std::ofstream(std::string(prefix) + "." + c.name, std::ios::binary) << byDefault;
    }
    char digest[17];
    std::snprintf(digest, sizeof digest, "%016" PRIx64, TraceDigest(byDefault));
    char expected[17];
    std::snprintf(expected, sizeof expected, "%016" PRIx64, c.japaneseDigest);
    EXPECT_STREQ(digest, expected) << byDefault.size() << " bytes";
    EXPECT_TRUE(Record(c.script(), "ja") == byDefault);
}

INSTANTIATE_TEST_SUITE_P(Cycles, JapaneseTrace, testing::ValuesIn(kTraces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
