// Music written as bars of notes, and its rendering into a seamless stereo loop.
//
// A part is a line of bars separated by '|'. Each note is PITCH:BEATS, e.g. "F#5:1.5";
// a chord joins pitches with '+' ("D4+F#4+A4:4"), and "r:2" rests for two beats.
#pragma once

#include <string>
#include <vector>

#include "tools/asset_generator/synth.h"

struct Part {
    Instrument instrument;
    float volume;
    float pan;  // -1 left, 0 centre, 1 right
    std::string bars;
};

struct Song {
    double beatsPerMinute;
    int beatsPerBar;
    float reverb;
    std::vector<Part> parts;
};

struct ScoredNote {
    double startBeat;
    double beats;
    int midiNote;
};

// The notes of one part; false (with a message naming the bar) if a bar does not add up
// to beatsPerBar or a token cannot be read.
bool ParsePart(const std::string& bars, int beatsPerBar, std::vector<ScoredNote>& notes,
               int& barCount);
// Interleaved stereo at kSampleRate, exactly the song's bars long, with every note's
// release and the reverb tail wrapped round to the start, so it loops without a seam.
// Peaks are brought to peakLevel. Empty if the score cannot be read.
std::vector<float> RenderSong(const Song& song, float peakLevel);
