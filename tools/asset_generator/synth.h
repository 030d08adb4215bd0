// The instruments: a soft pad, a music box and a warm bass, each a mono note.
#pragma once

#include <vector>

constexpr int kSampleRate = 44100;

enum class Instrument { kPad, kMusicBox, kBass };

// The frequency of a MIDI note number (69 is A4 at 440 Hz).
double NoteFrequency(int midiNote);
// One note, held for heldSeconds, including its release or ring-out; starts and ends at 0.
std::vector<float> RenderNote(Instrument instrument, double frequency, double heldSeconds,
                              float velocity);
