// When a browser's game frames fall due, worked out from the times of its animation frames,
// so that the game keeps 60 steps a second whatever the display's rate and however the
// browser rounds its times. Free of the page (browser_frame_pacing.cpp does the waiting),
// so that tests can play any display to it.
#pragma once

#include <algorithm>

// The times of animation frames as they really came, where a browser rounds them to protect
// its users' privacy (to as much as 100 ms). Such a browser gives several frames in a row
// one time, and the schedule, taking each for late, would run a game frame per rounding.
// Between two rises of the rounded time the frames are spaced by the period they came at,
// measured over the last rises; the first frame after a rise came within a period of it.
// Where frames never share a time, the times are taken as they are.
class AnimationFrameTimes {
public:
    // Takes the time the browser gave the next animation frame; says when the frame really
    // came, as near as can be told.
    double Take(double given);
    // The time the last frame was given, -1 before the first.
    double LastGiven() const { return lastGiven_; }
    // Whether the browser rounds its times.
    bool Rounded() const { return rounded_; }
    // How far a time taken may have fallen behind the real one unseen: as much as the
    // browser rounds, since the frames between two rises show nothing of a frame missed.
    double Uncertainty() const { return rounded_ ? std::max(rounding_, period_) : 0.0; }

private:
    bool rounded_ = false;
    double lastGiven_ = -1.0;
    double estimate_ = 0.0;
    // The smallest rise of the given time: how coarsely the browser rounds; 0 until known.
    double rounding_ = 0.0;
    // Where the given time rose, and how many frames had come by then.
    struct Rise {
        double given = 0.0;
        long frame = 0;
    };
    // The period is measured over the last rises: long enough for a rounding's worth of
    // error to spread thin, short enough to follow a display that changes its pace. A gap in
    // the frames starts the measure anew.
    static constexpr int kRisesMeasured = 10;
    Rise rises_[kRisesMeasured];
    long riseCount_ = 0;
    long frames_ = 0;
    double period_ = 1000.0 / 60.0;
};

// Which animation frames run game frames, and how many each: a game frame falls due every
// sixtieth of a second, counted from the animation frame the schedule started in.
class AnimationFrameSchedule {
public:
    // Forgets the schedule (a hidden page, a start): the next animation frame starts it afresh.
    void Restart() { started_ = false; }
    // The page lets animation frames before this time pass without waking the game.
    double WakeTime() const;
    // The time the last animation frame was given, for the page to tell a frame that comes
    // with the same time (a browser that rounds its times).
    double LastGivenTime() const { return times_.LastGiven(); }
    // Takes the next animation frame, with the time the browser gave it: true when a game
    // frame is due in it, false to let it pass.
    bool TakeAnimationFrame(double givenTime);
    // Whether another game frame fell due in the animation frame at hand, which then runs
    // it too: where animation frames come less often than 60 a second.
    bool NextFrameAlreadyDue() const;
    void RunNextFrameNow();

private:
    double Due(double frame) const;

    AnimationFrameTimes times_;
    // Due times are counted from an origin, so rounding never accumulates.
    bool started_ = false;
    double origin_ = 0.0;
    double framesSinceOrigin_ = 0.0;
    // The animation frame the game is running in, and how many game frames it has run.
    double animationFrameTime_ = 0.0;
    int framesInAnimationFrame_ = 0;
};
