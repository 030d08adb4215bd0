/*
 * Reads songs written as text and mixes them into one stereo loop. ParsePart cuts a part into bars
 * and tokens and gives each note a start counted in beats from the beginning of the song.
 * RenderSong parses all parts before it makes any sound, then renders each note, pans it and adds
 * it to a buffer as long as the song. Reverb comes next and the level is set last, so that the
 * peak includes the tail.
 */
#include "tools/asset_generator/score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "tools/asset_generator/reverb.h"

namespace {

// "C4" is MIDI 60; sharps and flats as '#' and 'b'. -1 if unreadable.
int ParsePitch(const std::string& text) {
    static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') {
        return -1;
    }
    int semitone = kSemitones[text[0] - 'A'];
    size_t index = 1;
    if (text[index] == '#') {
        ++semitone;
        ++index;
    } else if (text[index] == 'b') {
        --semitone;
        ++index;
    }
    // Exactly one octave digit must remain after the letter and accidental, so "C", "C10" and
    // "C-1" are all refused.
    if (index + 1 != text.size() || text[index] < '0' || text[index] > '9') {
        return -1;
    }
    // F#5 gives (5 + 1) * 12 + 6 = 78, and Bb1 gives (1 + 1) * 12 + 10 = 34.
    return (text[index] - '0' + 1) * 12 + semitone;
}

// Adds one entry per pitch, so a chord becomes several notes with the same start and length. A
// rest adds none but still reports its beats, which moves the bar along. After a failure, notes
// may hold part of a chord.
bool ParseToken(const std::string& token, double startBeat, std::vector<ScoredNote>& notes,
                double& beats) {
    size_t colon = token.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    char* end = nullptr;
    beats = std::strtod(token.c_str() + colon + 1, &end);
    // Anything left after the number is an error, and a missing number reads as 0 beats, which is
    // refused as well.
    if (*end != '\0' || beats <= 0) {
        return false;
    }
    std::string pitches = token.substr(0, colon);
    if (pitches == "r") {
        return true;
    }
    std::stringstream chord(pitches);
    std::string pitch;
    while (std::getline(chord, pitch, '+')) {
        int midi = ParsePitch(pitch);
        if (midi < 0) {
            return false;
        }
        notes.push_back({startBeat, beats, midi});
    }
    return true;
}

}  // namespace

bool ParsePart(const std::string& bars, int beatsPerBar, std::vector<ScoredNote>& notes,
               int& barCount) {
    std::stringstream stream(bars);
    std::string bar;
    barCount = 0;
    while (std::getline(stream, bar, '|')) {
        std::stringstream tokens(bar);
        std::string token;
        double beat = 0;
        while (tokens >> token) {
            double beats = 0;
            // With four beats to a bar, a note one beat into the third bar starts at 2 * 4 + 1 =
            // 9.
            if (!ParseToken(token, barCount * beatsPerBar + beat, notes, beats)) {
                std::fprintf(stderr, "bar %d: cannot read \"%s\"\n", barCount + 1, token.c_str());
                return false;
            }
            beat += beats;
        }
        // The small tolerance allows for fractions such as 0.1 that do not add up exactly in
        // binary.
        if (std::fabs(beat - beatsPerBar) > 1e-6) {
            std::fprintf(stderr, "bar %d holds %g beats, not %d: %s\n", barCount + 1, beat,
                         beatsPerBar, bar.c_str());
            return false;
        }
        ++barCount;
    }
    // An empty string has no bars and counts as a failure, though no message is printed for it.
    return barCount > 0;
}

std::vector<float> RenderSong(const Song& song, float peakLevel) {
    double secondsPerBeat = 60.0 / song.beatsPerMinute;
    int songBars = -1;
    std::vector<std::vector<ScoredNote>> partNotes;
    for (const Part& part : song.parts) {
        std::vector<ScoredNote> notes;
        int bars = 0;
        if (!ParsePart(part.bars, song.beatsPerBar, notes, bars)) {
            return {};
        }
        // songBars is -1 until the first part has been read, so that part sets the length for the
        // others.
        if (songBars >= 0 && bars != songBars) {
            std::fprintf(stderr, "parts differ in length: %d and %d bars\n", songBars, bars);
            return {};
        }
        songBars = bars;
        partNotes.push_back(std::move(notes));
    }
    size_t frames = static_cast<size_t>(
        std::llround(songBars * song.beatsPerBar * secondsPerBeat * kSampleRate));
    std::vector<float> stereo(frames * 2, 0.0f);
    for (size_t p = 0; p < song.parts.size(); ++p) {
        const Part& part = song.parts[p];
        // Equal-power panning.
        double angle = (part.pan + 1) * 0.25 * 3.14159265358979;
        // The factor sqrt(2) makes both gains 1 at the centre. A pan of 0.2 gives about 0.83 on
        // the left and 1.14 on the right.
        float leftGain = static_cast<float>(std::cos(angle) * std::sqrt(2.0));
        float rightGain = static_cast<float>(std::sin(angle) * std::sqrt(2.0));
        for (const ScoredNote& note : partNotes[p]) {
            std::vector<float> sound = RenderNote(part.instrument, NoteFrequency(note.midiNote),
                                                  note.beats * secondsPerBeat, part.volume);
            // Each start is rounded from the song's beginning, not from the previous note, so
            // rounding errors do not build up.
            size_t start =
                static_cast<size_t>(std::llround(note.startBeat * secondsPerBeat * kSampleRate));
            for (size_t i = 0; i < sound.size(); ++i) {
                // What rings past the last frame is added at the start, where it will be heard
                // when the loop comes round.
                size_t frame = (start + i) % frames;
                stereo[frame * 2] += sound[i] * leftGain;
                stereo[frame * 2 + 1] += sound[i] * rightGain;
            }
        }
    }
    ApplyLoopingReverb(stereo, song.reverb);
    float peak = 0;
    for (float sample : stereo) {
        peak = std::max(peak, std::fabs(sample));
    }
    // A silent mix stays as it is, which avoids dividing by zero.
    if (peak > 0) {
        for (float& sample : stereo) {
            sample *= peakLevel / peak;
        }
    }
    return stereo;
}
