#include "platform/animation_frame_schedule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>

namespace {

// A display showing the page: animation frames at `rate` a second, their times given as a
// browser gives them, rounded down to `rounding` milliseconds (0: as they are). Where the
// game is slow every `missEvery`-th frame (0: never), its next wait misses `missed` frames.
struct Display {
    double rate = 60;
    double rounding = 0;
    int missEvery = 0;
    int missed = 1;
};

void PrintTo(const Display& d, std::ostream* out) {
    *out << d.rate << " Hz, times rounded to " << d.rounding << " ms, missing " << d.missed
         << " every " << d.missEvery;
}

class FakePage {
public:
    explicit FakePage(const Display& display) : display_(display) {}

    // The real time of the frame at hand; the page was opened a while ago.
    double Now() const { return 1234.5 + frames_ * 1000.0 / display_.rate; }

    // What the page's WaitForAnimationFrame does: the first frame given a time at or after
    // `wake`, or given the same time as the frame before it.
    double WaitForAnimationFrame(double wake, double lastGiven) {
        if (display_.missEvery > 0 && ++waits_ % display_.missEvery == 0) {
            frames_ += display_.missed;
        }
        if (busy_(random_)) {
            frames_ += missedWhenBusy_(random_);
        }
        for (;;) {
            ++frames_;
            const double given = Given(Now());
            if (given >= wake || given <= lastGiven) {
                return given;
            }
            lastGiven = given;
        }
    }

    // The page stops drawing for a while, as a busy machine does.
    void Stall(double milliseconds) { frames_ += std::lround(milliseconds * display_.rate / 1000); }
    // The game gets slower or quicker.
    void MissEvery(int frames) { display_.missEvery = frames; }
    // A busy machine: at `chance` of its waits, at random, the game misses one to three
    // frames.
    void BeBusy(unsigned seed, double chance) {
        random_.seed(seed);
        busy_ = std::bernoulli_distribution(chance);
    }

private:
    double Given(double time) const {
        return display_.rounding > 0 ? std::floor(time / display_.rounding) * display_.rounding
                                     : time;
    }

    Display display_;
    long frames_ = 0;
    long waits_ = 0;
    std::mt19937 random_;
    std::bernoulli_distribution busy_{0.0};
    std::uniform_int_distribution<int> missedWhenBusy_{1, 3};
};

// What the game ran over a stretch of real time.
struct Played {
    int gameFrames = 0;
    int animationFrames = 0;
    // The most game frames one animation frame ran.
    int mostInOne = 0;
};

// Runs the game's frames as the browser's pacing does until `until`, counting those whose
// animation frame came at or after `from`.
Played Play(AnimationFrameSchedule& schedule, FakePage& page, double from, double until) {
    Played played;
    while (page.Now() < until) {
        if (!schedule.TakeAnimationFrame(
                page.WaitForAnimationFrame(schedule.WakeTime(), schedule.LastGivenTime()))) {
            continue;
        }
        int frames = 1;
        while (schedule.NextFrameAlreadyDue()) {
            schedule.RunNextFrameNow();
            ++frames;
        }
        if (page.Now() >= from && page.Now() < until) {
            played.gameFrames += frames;
            ++played.animationFrames;
            played.mostInOne = std::max(played.mostInOne, frames);
        }
    }
    return played;
}

class AnimationFrameScheduleTest : public testing::TestWithParam<Display> {};

// Twenty seconds after the first few, as the page's own pacing test measures them.
TEST_P(AnimationFrameScheduleTest, KeepsSixtyGameFramesASecond) {
    FakePage page(GetParam());
    AnimationFrameSchedule schedule;
    const double start = page.Now();
    Play(schedule, page, start, start + 5000);
    const Played played = Play(schedule, page, start + 5000, start + 25000);
    EXPECT_NEAR(played.gameFrames, 1200, 2);
}

// A stall starts the count afresh, whatever the display: the next ten seconds keep 60 a
// second again, and no animation frame rushes through more than four.
TEST_P(AnimationFrameScheduleTest, RecoversFromAStall) {
    FakePage page(GetParam());
    AnimationFrameSchedule schedule;
    const double start = page.Now();
    Play(schedule, page, start, start + 3000);
    page.Stall(450);
    Play(schedule, page, page.Now(), page.Now() + 1000);
    const double after = page.Now();
    const Played played = Play(schedule, page, after, after + 10000);
    EXPECT_NEAR(played.gameFrames, 600, 2);
    EXPECT_LE(played.mostInOne, 4);
}

// Exact times, then times rounded as browsers round them: Safari's milliseconds, privacy
// settings' 16.7 and 100 ms; a game that misses a frame now and then on some.
const Display kDisplays[] = {
    {60, 0},
    {30, 0},
    {50, 0},
    {120, 0},
    {144, 0},
    {60, 0, 5},
    {60, 1},
    {144, 1},
    {60, 100.0 / 6},
    {60, 100},
    {30, 100},
    {50, 100},
    {120, 100},
    {144, 100},
    {60, 100, 5},
    {144, 100, 3},
    {30, 100, 4},
    {50, 100, 3},
    // A game slow enough to miss three frames in a row now and then.
    {60, 0, 4, 3},
    {60, 100, 4, 3},
    {144, 100, 5, 6},
};

INSTANTIATE_TEST_SUITE_P(Displays, AnimationFrameScheduleTest, testing::ValuesIn(kDisplays));

struct SmoothCase {
    Display display;
    // Game frames each animation frame runs, once the period is known.
    int each;
};

void PrintTo(const SmoothCase& c, std::ostream* out) {
    PrintTo(c.display, out);
}

class RoundedTimesTest : public testing::TestWithParam<SmoothCase> {};

// Rounded times move as smoothly as exact ones: every animation frame of a display at 60 Hz
// or faster runs at most one game frame, of one at 30 Hz two, rather than a burst each time
// the rounded time rises.
TEST_P(RoundedTimesTest, RunAsSmoothlyAsExactOnes) {
    FakePage page(GetParam().display);
    AnimationFrameSchedule schedule;
    const double start = page.Now();
    Play(schedule, page, start, start + 2000);
    const Played played = Play(schedule, page, start + 2000, start + 12000);
    EXPECT_EQ(played.mostInOne, GetParam().each);
    EXPECT_NEAR(played.gameFrames, 600, 2);
}

INSTANTIATE_TEST_SUITE_P(Displays, RoundedTimesTest,
                         testing::Values(SmoothCase{{60, 100}, 1}, SmoothCase{{120, 100}, 1},
                                         SmoothCase{{144, 100}, 1}, SmoothCase{{30, 100}, 2}));

// A game that was slow for a while, missing every other animation frame, and is quick again:
// within two seconds the rounded times are spaced by the display's own period again, and
// each animation frame runs one game frame.
TEST(RoundedTimesTest, FollowAGameThatSpeedsUp) {
    FakePage page(Display{60, 100, 2});
    AnimationFrameSchedule schedule;
    const double start = page.Now();
    Play(schedule, page, start, start + 10000);
    page.MissEvery(0);
    Play(schedule, page, page.Now(), page.Now() + 2000);
    const double after = page.Now();
    const Played played = Play(schedule, page, after, after + 10000);
    EXPECT_EQ(played.mostInOne, 1);
    EXPECT_NEAR(played.gameFrames, 600, 2);
}

// On a busy machine the game misses one to three animation frames at a time, never enough to
// be a stall. Times made up from rounded ones are then off by the frames missed since the
// rounded time last rose, either way, but nothing is lost for good: a night of 7200 frames
// lasts its two minutes within half a second, as the page's own pacing test asks.
class BusyMachineTest : public testing::TestWithParam<double> {};

TEST_P(BusyMachineTest, KeepsTheNightToTwoMinutes) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
        FakePage page(Display{60, GetParam()});
        page.BeBusy(seed, 0.2);
        AnimationFrameSchedule schedule;
        const double start = page.Now();
        Play(schedule, page, start, start + 5000);
        const Played night = Play(schedule, page, start + 5000, start + 125000);
        EXPECT_NEAR(night.gameFrames, 7200, 30) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Roundings, BusyMachineTest, testing::Values(0.0, 100.0 / 6, 100.0));

}  // namespace
