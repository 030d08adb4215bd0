/*
 * Computes short mono effects sample by sample at kSampleRate. Each one starts from a silent
 * buffer of fixed length, adds its tones and ends with FadeOut. The buffer sets the length of the
 * effect, so a tone still ringing at its end is cut there and the fade hides the cut. Most are
 * built from chime notes; the downward sigh and the tick run their own loops because their pitch
 * moves.
 */
#include "tools/asset_generator/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/asset_generator/synth.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

// A struck bell-like tone: a few partials, each decaying on its own.
void AddChimeNote(std::vector<float>& out, double startSeconds, double frequency, double decay,
                  float level) {
    // The note is added to what is already there and rings to the end of the buffer, so notes may
    // overlap.
    size_t start = static_cast<size_t>(startSeconds * kSampleRate);
    for (size_t i = start; i < out.size(); ++i) {
        double t = static_cast<double>(i - start) / kSampleRate;
        // Rises over 2 milliseconds, as a sudden start would click.
        double attack = std::min(1.0, t / 0.002);
        // Higher partials die sooner: a decay of 0.09 becomes 0.045 and 0.027 for the upper two.
        // The factor 3.01 is slightly out of tune on purpose of colour, as in a real bell.
        double tone = std::exp(-t / decay) * std::sin(kTwoPi * frequency * t) +
                      0.4 * std::exp(-t / (decay * 0.5)) * std::sin(kTwoPi * frequency * 2 * t) +
                      0.15 * std::exp(-t / (decay * 0.3)) * std::sin(kTwoPi * frequency * 3.01 * t);
        out[i] += static_cast<float>(tone * attack * level);
    }
}

// The last few milliseconds fall to silence, so no effect ends on a click.
std::vector<float> FadeOut(std::vector<float> samples, double seconds) {
    // A sound shorter than the fade is faded over its whole length, which keeps the index below
    // within the samples.
    size_t length = std::min(samples.size(), static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < length; ++i) {
        // Counts back from the end: i = 0 is the last sample and becomes exactly 0.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
    return samples;
}

}  // namespace

std::vector<float> ConfirmChime() {
    std::vector<float> out = Silence(0.32);
    AddChimeNote(out, 0.0, NoteFrequency(88), 0.09, 0.35);   // E6
    AddChimeNote(out, 0.035, NoteFrequency(95), 0.08, 0.3);  // B6
    return FadeOut(out, 0.03);
}

std::vector<float> AffectionUp() {
    std::vector<float> out = Silence(0.55);
    const int notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) {
        // The notes start 70 milliseconds apart, and each rings longer than the one before, from
        // 0.12 to 0.21, so the top note lingers.
        AddChimeNote(out, i * 0.07, NoteFrequency(notes[i]), 0.12 + i * 0.03, 0.28);
    }
    return FadeOut(out, 0.05);
}

std::vector<float> AffectionDown() {
    std::vector<float> out = Silence(0.7);
    // Two soft tones, each sliding down a little, like a sigh.
    const double starts[] = {0.0, 0.22};
    const double pitches[] = {NoteFrequency(67), NoteFrequency(63)};  // G4, E-flat 4
    for (int n = 0; n < 2; ++n) {
        size_t start = static_cast<size_t>(starts[n] * kSampleRate);
        double phase = 0;
        for (size_t i = start; i < out.size(); ++i) {
            double t = static_cast<double>(i - start) / kSampleRate;
            // The pitch sinks evenly by 6 percent over 0.35 seconds and then stays there.
            double frequency = pitches[n] * (1 - 0.06 * std::min(1.0, t / 0.35));
            // Adding up the phase step by step keeps the wave unbroken while the frequency
            // changes; sin(kTwoPi * frequency * t) would bend the pitch too far.
            phase += kTwoPi * frequency / kSampleRate;
            double envelope = std::min(1.0, t / 0.015) * std::exp(-t / 0.16);
            double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
            out[i] += static_cast<float>(tone * envelope * 0.3);
        }
    }
    return FadeOut(out, 0.05);
}

std::vector<float> ChoiceTick() {
    // Short and round: a quick pitch drop and a fast decay, no sharp edge at either end.
    std::vector<float> out = Silence(0.035);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Starts at 2000 Hz and sinks towards 1400; after 3 milliseconds it is near 1620.
        double frequency = 1400 + 600 * std::exp(-t / 0.003);
        phase += kTwoPi * frequency / kSampleRate;
        double envelope = std::min(1.0, t / 0.0015) * std::exp(-t / 0.006);
        out[i] = static_cast<float>(std::sin(phase) * envelope * 0.16);
    }
    // The fade covers the last 8 of 35 milliseconds, where the decay has already brought the tone
    // to about 1 percent.
    return FadeOut(out, 0.008);
}

std::vector<float> ReplyConfirm() {
    std::vector<float> out = Silence(0.6);
    AddChimeNote(out, 0.0, NoteFrequency(79), 0.12, 0.32);  // G5
    // Enters while the first note still has about 40 percent of its strength, so the two join into
    // one rising figure.
    AddChimeNote(out, 0.11, NoteFrequency(84), 0.2, 0.32);  // C6
    return FadeOut(out, 0.05);
}
