// The pacing is chosen again when the window reaches another display or a display
// changes: vsync only at 59 to 61 Hz, the limiter everywhere else.
#include <SDL.h>

#include <cstdlib>

#include "platform/platform.h"
#include "testing/probes/bench_probes.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

// Only queues the event: nothing is chosen until ProcessWindowMessages takes it off the queue.
void PushWindowMovedToAnotherDisplay() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_DISPLAY_CHANGED;
    event.window.data1 = 1;
    SDL_PushEvent(&event);
}

void PushDisplayEvent() {
    SDL_Event event{};
    event.type = SDL_DISPLAYEVENT;
    event.display.event = SDL_DISPLAYEVENT_CONNECTED;
    event.display.display = 1;
    SDL_PushEvent(&event);
}

struct DisplayCase {
    const char* name;
    int refreshRate;
    // Whether a present really waits for the display; a rate in range is not enough without it, as
    // at_60_without_waiting shows.
    bool vsyncWaits;
    const char* pacing;
};

// Found by googletest through the argument's type, so a failure prints the case's name and not its
// raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << c.name;
}

// The edges of the range are tried from both sides: 59 and 61 still give vsync, 58 and 62 already
// give the limiter.
const DisplayCase kDisplays[] = {
    {"at_60", 60, true, "vsync"},     {"at_59", 59, true, "vsync"},
    {"at_61", 61, true, "vsync"},     {"at_58", 58, true, "limiter"},
    {"at_62", 62, true, "limiter"},   {"at_75", 75, true, "limiter"},
    {"at_120", 120, true, "limiter"}, {"at_144", 144, true, "limiter"},
    {"at_50", 50, true, "limiter"},   {"at_60_without_waiting", 60, false, "limiter"},
};

class PacingDisplayTest : public PlatformTest, public testing::WithParamInterface<DisplayCase> {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        SetFramePacing(1);
    }
    void TearDown() override {
        // The pretended display and the variable outlive a test, so both are put back for the next
        // one in the process.
        PretendDisplay(0, false);
        unsetenv("HOSHIMI_PACING");
        PlatformTest::TearDown();
    }
    // Starts on a display the other way round from the one the case moves to.
    void StartOnTheOtherKindOfDisplay() {
        // The start must differ from the expected end, or a choice never made again would pass:
        // at_75 expects the limiter, so it starts at 60 Hz on vsync, while at_59 starts at 144 Hz
        // on the limiter.
        const bool caseIsVsync = std::string(GetParam().pacing) == "vsync";
        PretendDisplay(caseIsVsync ? 144 : 60, true);
        PushWindowMovedToAnotherDisplay();
        ASSERT_EQ(ProcessWindowMessages(), 0);
        ASSERT_STREQ(FramePacingMethod(), caseIsVsync ? "limiter" : "vsync");
    }
};

TEST_P(PacingDisplayTest, AMoveToTheDisplayChoosesAgain) {
    StartOnTheOtherKindOfDisplay();
    // The display changes before the event is handled, since the new choice is made from what the
    // display reports then.
    PretendDisplay(GetParam().refreshRate, GetParam().vsyncWaits);
    PushWindowMovedToAnotherDisplay();
    ASSERT_EQ(ProcessWindowMessages(), 0);
    EXPECT_STREQ(FramePacingMethod(), GetParam().pacing);
}

TEST_P(PacingDisplayTest, ADisplayEventChoosesAgain) {
    StartOnTheOtherKindOfDisplay();
    PretendDisplay(GetParam().refreshRate, GetParam().vsyncWaits);
    PushDisplayEvent();
    ASSERT_EQ(ProcessWindowMessages(), 0);
    EXPECT_STREQ(FramePacingMethod(), GetParam().pacing);
}

TEST_P(PacingDisplayTest, WithoutAnEventTheChoiceStands) {
    StartOnTheOtherKindOfDisplay();
    const char* before = FramePacingMethod();
    // The new display calls for the other method, so a choice made without an event would show as
    // a change.
    PretendDisplay(GetParam().refreshRate, GetParam().vsyncWaits);
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_EQ(ProcessWindowMessages(), 0);
    }
    EXPECT_STREQ(FramePacingMethod(), before);
}

INSTANTIATE_TEST_SUITE_P(Displays, PacingDisplayTest, testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatformTest, AForcedLimiterStaysAfterAMove) {
    SetFramePacing(1);
    PretendDisplay(144, true);
    PushWindowMovedToAnotherDisplay();
    ASSERT_EQ(ProcessWindowMessages(), 0);
    // Set after the first choice, so it counts only if the variable is read again at the next
    // move. That move is to 60 Hz with waiting, which would otherwise give vsync as in at_60.
    setenv("HOSHIMI_PACING", "limiter", 1);
    PretendDisplay(60, true);
    PushWindowMovedToAnotherDisplay();
    EXPECT_EQ(ProcessWindowMessages(), 0);
    EXPECT_STREQ(FramePacingMethod(), "limiter");
    // Undone by hand, because this test runs on the plain PlatformTest and not through the
    // TearDown above.
    PretendDisplay(0, false);
    unsetenv("HOSHIMI_PACING");
}

}  // namespace
