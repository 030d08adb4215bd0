/*
 * Adds room sound to a stereo loop. Each side has its own Room, fed with the same mono mix: six
 * combs in parallel make the echoes and three allpasses in a row thicken them. The rooms keep
 * their state between the two passes, and the dry sound is left untouched until both are done.
 */
#include "tools/asset_generator/reverb.h"

#include <array>
#include <cstddef>

namespace {

// Schroeder-Moorer style: parallel damped combs, then allpasses; the right channel's
// delays are a little longer, which spreads the tail across the stereo field.
class Comb {
public:
    explicit Comb(size_t length) : buffer_(length, 0.0f) {}
    float Process(float input) {
        // Reading before writing makes the delay exactly the buffer's length, which must be at
        // least 1.
        float delayed = buffer_[index_];
        // A simple low-pass in the feedback path: high tones lose more on every round, so the tail
        // grows duller as it fades. Feedback below 1 makes it die away.
        filtered_ = delayed * (1 - kDamping) + filtered_ * kDamping;
        buffer_[index_] = input + filtered_ * kFeedback;
        index_ = (index_ + 1) % buffer_.size();
        return delayed;
    }

private:
    static constexpr float kFeedback = 0.8f;
    static constexpr float kDamping = 0.3f;
    std::vector<float> buffer_;
    size_t index_ = 0;
    float filtered_ = 0;
};

class Allpass {
public:
    explicit Allpass(size_t length) : buffer_(length, 0.0f) {}
    float Process(float input) {
        float delayed = buffer_[index_];
        buffer_[index_] = input + delayed * 0.5f;
        index_ = (index_ + 1) % buffer_.size();
        return delayed - input;
    }

private:
    std::vector<float> buffer_;
    size_t index_ = 0;
};

class Room {
public:
    explicit Room(size_t spread)
        : combs_{Comb(1116 + spread), Comb(1188 + spread), Comb(1277 + spread),
                 Comb(1356 + spread), Comb(1422 + spread), Comb(1491 + spread)},
          allpasses_{Allpass(556 + spread), Allpass(441 + spread), Allpass(341 + spread)} {}
    float Process(float input) {
        float sum = 0;
        for (Comb& comb : combs_) {
            sum += comb.Process(input);
        }
        for (Allpass& allpass : allpasses_) {
            sum = allpass.Process(sum);
        }
        return sum;
    }

private:
    std::array<Comb, 6> combs_;
    std::array<Allpass, 3> allpasses_;
};

}  // namespace

void ApplyLoopingReverb(std::vector<float>& stereo, float wetLevel) {
    Room left(0);
    // The 23 extra samples apply to every delay, so the first comb has 1116 on the left and 1139
    // on the right.
    Room right(23);
    std::vector<float> wet(stereo.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
            // A steady input grows 1 / (1 - 0.8) = 5 times in a comb and 30 times over six; the
            // factor 0.1 brings that down to 3.
            float mono = (stereo[i] + stereo[i + 1]) * 0.5f * 0.1f;
            wet[i] = left.Process(mono);
            wet[i + 1] = right.Process(mono);
        }
    }
    for (size_t i = 0; i < stereo.size(); ++i) {
        stereo[i] += wet[i] * wetLevel;
    }
}
