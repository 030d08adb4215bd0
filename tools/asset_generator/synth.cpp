/*
 * Synthesises single notes as mono float samples. RenderNote picks one of three instruments, each
 * adding up sine waves and shaping them with an envelope; the pad and the bass share HeldEnvelope,
 * while the music box fades by itself. The returned length includes the release, so it is longer
 * than the held time for these two.
 */
#include "tools/asset_generator/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Attack, then sustain, then an exponential-shaped release that ends at exactly zero.
double HeldEnvelope(double t, double held, double attack, double release) {
    // The attack is a smoothstep: halfway through it the level is 0.5, and it starts and ends with
    // no slope, which avoids a click.
    double level = std::min(1.0, t / attack);
    level = level * level * (3 - 2 * level);
    if (t > held) {
        // r runs from 0 to 1 over the release. The factor is 1 at r = 0, so nothing jumps when the
        // note is let go, even during the attack, and (1 - r) brings it to zero, which the
        // exponential alone would not do.
        double r = std::clamp((t - held) / release, 0.0, 1.0);
        level *= (1 - r) * std::exp(-3 * r);
    }
    return level;
}

std::vector<float> RenderPad(double frequency, double held, float velocity) {
    constexpr double kAttack = 0.6;
    constexpr double kRelease = 1.4;
    size_t length = static_cast<size_t>((held + kRelease) * kSampleRate);
    std::vector<float> out(length);
    // Two voices a few cents apart give the slow shimmer; harmonics fall off quickly.
    const double detune[2] = {std::pow(2.0, 4.0 / 1200), std::pow(2.0, -4.0 / 1200)};
    // Indexed by harmonic number, hence six slots for harmonics 1 to 5.
    double amplitudes[6];
    for (int harmonic = 1; harmonic <= 5; ++harmonic) {
        amplitudes[harmonic] = 1.0 / std::pow(harmonic, 1.8);
    }
    for (size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double vibrato = 1 + 0.0015 * std::sin(kTwoPi * 4.6 * t);
        double sum = 0;
        for (double d : detune) {
            double phase = kTwoPi * frequency * d * vibrato * t;
            for (int harmonic = 1; harmonic <= 5; ++harmonic) {
                sum += amplitudes[harmonic] * std::sin(phase * harmonic + harmonic * 0.7);
            }
        }
        double breathe = 0.85 + 0.15 * std::sin(kTwoPi * 0.25 * t);
        // The amplitudes add up to about 1.56 for each of the two voices, so with the factor 0.25
        // the pad stays below 0.79 times velocity.
        out[i] = static_cast<float>(sum * 0.25 * breathe * velocity *
                                    HeldEnvelope(t, held, kAttack, kRelease));
    }
    return out;
}

std::vector<float> RenderMusicBox(double frequency, double held, float velocity) {
    // The comb of a music box rings on whatever the written length; high notes fade sooner.
    double ring = std::max(held, 2.4) * std::pow(440.0 / frequency, 0.25);
    // A held time under 2.4 s counts as 2.4 s. At 440 Hz that rings for 2.4 s, at 1760 Hz for
    // about 1.7 s.
    size_t length = static_cast<size_t>(ring * kSampleRate);
    std::vector<float> out(length);
    struct Partial {
        double ratio, amplitude, decay;
    };
    const Partial partials[] = {{1.0, 1.0, 1.1},
                                {2.0, 0.35, 0.5},
                                {3.0, 0.12, 0.25},
                                {4.16, 0.08, 0.12},
                                {5.43, 0.05, 0.07}};
    // Each partial decays by a constant factor per sample, cheaper than exp on every one.
    double level[5];
    double fall[5];
    for (int k = 0; k < 5; ++k) {
        level[k] = partials[k].amplitude;
        // After `decay` seconds these factors multiply to 1/e.
        fall[k] = std::exp(-1.0 / (partials[k].decay * kSampleRate));
    }
    for (size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double sum = 0;
        for (int k = 0; k < 5; ++k) {
            // Partials too faint to hear skip the sine: the last one, starting at 0.05, drops out
            // after about 0.6 s.
            if (level[k] > 1e-5) {
                sum += level[k] * std::sin(kTwoPi * frequency * partials[k].ratio * t);
            }
            level[k] *= fall[k];
        }
        double attack = std::min(1.0, t / 0.004);
        // A straight fade over the last 0.3 s, so that cutting the ring off leaves no click.
        double tail = std::min(1.0, (ring - t) / 0.3);
        out[i] = static_cast<float>(sum * 0.5 * velocity * attack * tail);
    }
    return out;
}

std::vector<float> RenderBass(double frequency, double held, float velocity) {
    constexpr double kRelease = 0.35;
    size_t length = static_cast<size_t>((held + kRelease) * kSampleRate);
    std::vector<float> out(length);
    for (size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double body = std::sin(kTwoPi * frequency * t) +
                      0.22 * std::sin(kTwoPi * 2 * frequency * t) +
                      0.06 * std::sin(kTwoPi * 3 * frequency * t);
        // The pluck starts at full level and settles towards 0.75 while the note is held.
        double pluck = 0.75 + 0.25 * std::exp(-t / 0.35);
        out[i] = static_cast<float>(body * 0.5 * velocity * pluck *
                                    HeldEnvelope(t, held, 0.02, kRelease));
    }
    return out;
}

}  // namespace

double NoteFrequency(int midiNote) {
    // Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

std::vector<float> RenderNote(Instrument instrument, double frequency, double heldSeconds,
                              float velocity) {
    switch (instrument) {
        case Instrument::kPad:
            return RenderPad(frequency, heldSeconds, velocity);
        case Instrument::kMusicBox:
            return RenderMusicBox(frequency, heldSeconds, velocity);
        case Instrument::kBass:
            return RenderBass(frequency, heldSeconds, velocity);
    }
    return {};
}
