#include "platform/animation_frame_schedule.h"

#include <algorithm>

namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60.0;
// Animation frames come at the display's vertical blank, give or take a little; one that
// comes this much before its due time still counts, or a 60 Hz display would lose every
// other frame to jitter.
constexpr double kEarlyAllowance = 2.0;
// Where animation frames come less often than 60 a second (a 50 Hz display, a phone that
// holds them to 30 to save power), the game frames that fell due meanwhile run one after
// another in the same animation frame, and only the last is shown. Four cover 15 a second;
// a longer stall (loading a scene, a busy machine) starts counting afresh rather than
// rushing through what it missed.
constexpr int kMostFramesPerAnimationFrame = 4;
// A rise of the given time by more than this many roundings is a gap in the frames (a
// stall, a hidden page), not the frames' own pace; the period is measured anew after it.
constexpr double kGapInRoundings = 1.5;

}  // namespace

double AnimationFrameTimes::Take(double given) {
    if (lastGiven_ >= 0.0 && given <= lastGiven_) {
        rounded_ = true;
    }
    if (!rounded_) {
        lastGiven_ = given;
        estimate_ = given;
        return given;
    }
    ++frames_;
    double estimate = estimate_ + period_;
    if (given > lastGiven_) {
        const double rise = given - lastGiven_;
        if (rounding_ == 0.0 || rise < rounding_) {
            rounding_ = rise;
        }
        if (rise > kGapInRoundings * rounding_) {
            riseCount_ = 0;
        }
        rises_[riseCount_ % kRisesMeasured] = Rise{given, frames_};
        ++riseCount_;
        if (riseCount_ > 1) {
            const long oldest = riseCount_ > kRisesMeasured ? riseCount_ - kRisesMeasured : 0;
            const Rise& from = rises_[oldest % kRisesMeasured];
            period_ = (given - from.given) / static_cast<double>(frames_ - from.frame);
        }
        estimate = std::clamp(estimate, given, given + period_);
    } else if (rounding_ > 0.0) {
        estimate = std::clamp(estimate, given, given + rounding_);
    } else {
        estimate = std::max(estimate, given);
    }
    lastGiven_ = given;
    estimate_ = estimate;
    return estimate;
}

double AnimationFrameSchedule::Due(double frame) const {
    return origin_ + frame * kFrameMilliseconds;
}

double AnimationFrameSchedule::WakeTime() const {
    // Rounded times cannot tell the page which frame is due: each comes back to be judged.
    if (!started_ || times_.Rounded()) {
        return 0.0;
    }
    return Due(framesSinceOrigin_ + 1) - kEarlyAllowance;
}

bool AnimationFrameSchedule::TakeAnimationFrame(double givenTime) {
    const double time = times_.Take(givenTime);
    // A time made up from rounded ones may have fallen behind unseen: catching up on that
    // is no stall.
    const double latest = Due(framesSinceOrigin_ + kMostFramesPerAnimationFrame) + kEarlyAllowance +
                          times_.Uncertainty();
    if (!started_ || time > latest) {
        started_ = true;
        origin_ = time;
        framesSinceOrigin_ = 0;
    } else if (time < Due(framesSinceOrigin_ + 1) - kEarlyAllowance) {
        return false;
    } else {
        ++framesSinceOrigin_;
    }
    animationFrameTime_ = time;
    framesInAnimationFrame_ = 1;
    return true;
}

bool AnimationFrameSchedule::NextFrameAlreadyDue() const {
    return started_ && framesInAnimationFrame_ < kMostFramesPerAnimationFrame &&
           Due(framesSinceOrigin_ + 1) <= animationFrameTime_ + kEarlyAllowance;
}

void AnimationFrameSchedule::RunNextFrameNow() {
    ++framesSinceOrigin_;
    ++framesInAnimationFrame_;
}
