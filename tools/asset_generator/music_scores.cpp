/*
 * Builds four songs as plain data, in the text notation that RenderSong reads. Each function fills
 * a fresh Song with a tempo, a reverb level and a list of parts that sound together, and shares no
 * state with the others. Nothing is checked here: a mistake in a bar shows only when the song is
 * rendered. Every bar must add up to four beats and all parts of a song must have the same number
 * of bars, or RenderSong gives back an empty result.
 */
#include "tools/asset_generator/music_scores.h"

// One line of a score is four bars. Every song ends on a bar that leads back to its first.

Song TitleTheme() {
    // The values are beats per minute, beats per bar, reverb level and a still empty list of
    // parts. Sixteen bars of four beats at 80 a minute make 64 * 0.75 = 48 seconds. The string
    // pieces of a part join into one, so the '|' at the end of a line is needed: without it
    // "Bb5:2" and "A5:1" would fuse into one unreadable token.
    Song song{80, 4, 0.35f, {}};
    song.parts.push_back(
        {Instrument::kMusicBox, 0.6f, 0.2f,
         "C6:1 A5:1 F5:1 A5:1 | G5:2 E5:1 G5:1 | F5:1 A5:1 D6:1 C6:1 | D6:2 Bb5:2 |"
         "A5:1 C6:1 F6:1 E6:1 | E6:2 C6:2 | D6:1 C6:1 Bb5:1 A5:1 | G5:3 r:1 |"
         "A5:1 D6:1 F6:1 D6:1 | E6:2 C6:2 | D6:1 Bb5:1 F5:1 Bb5:1 | A5:3 r:1 |"
         "Bb5:1 D6:1 G6:1 F6:1 | E6:2 G5:2 | F5:1 A5:1 C6:1 A5:1 | G5:2 E5:2"});
    // One held chord per bar, except the last, which splits into 2 + 2 beats so that its F3 can
    // fall to E3 before the loop starts again on F major.
    song.parts.push_back({Instrument::kPad, 0.22f, 0.0f,
                          "A3+C4+F4:4 | G3+C4+E4:4 | A3+D4+F4:4 | Bb3+D4+F4:4 |"
                          "A3+C4+F4:4 | A3+C4+E4:4 | Bb3+D4+F4:4 | G3+C4+E4:4 |"
                          "A3+D4+F4:4 | A3+C4+E4:4 | Bb3+D4+F4:4 | A3+C4+F4:4 |"
                          "G3+Bb3+D4:4 | G3+C4+E4:4 | A3+C4+F4:4 | F3+G3+C4:2 E3+G3+C4:2"});
    // Two notes of two beats in every bar, centred, as is the pad; only the melody is panned, a
    // little to the right.
    song.parts.push_back({Instrument::kBass, 0.36f, 0.0f,
                          "F2:2 C3:2 | E2:2 C3:2 | D2:2 A2:2 | Bb1:2 F2:2 |"
                          "F2:2 C3:2 | A1:2 E2:2 | Bb1:2 F2:2 | C2:2 G2:2 |"
                          "D2:2 A2:2 | A1:2 E2:2 | Bb1:2 F2:2 | F2:2 C3:2 |"
                          "G1:2 D2:2 | C2:2 G2:2 | F2:2 C3:2 | C2:2 G2:2"});
    return song;
}

// Sixteen bars at 72 beats a minute: 64 * 60 / 72 = 53.3 seconds.
Song NightTheme() {
    Song song{72, 4, 0.4f, {}};
    // Beats may be fractions as long as the bar still adds up, as in the second one: 1.5 + 0.5 + 2
    // = 4.
    song.parts.push_back(
        {Instrument::kMusicBox, 0.6f, 0.25f,
         "F#5:1 A5:1 C#6:2 | B5:1.5 A5:0.5 F#5:2 | G5:1 B5:1 D6:1 B5:1 | A5:3 r:1 |"
         "F#5:1 A5:1 C#6:1 E6:1 | C#6:2 A5:2 | B5:1 D6:1 F#6:1 D6:1 | E6:2 D6:1 r:1 |"
         "D6:1 C#6:1 B5:2 | D6:1.5 B5:0.5 G5:2 | E5:1 G5:1 B5:1 D6:1 | C#6:3 r:1 |"
         "B5:1 A5:1 G5:1 F#5:1 | A5:2 C#6:2 | B5:1 G5:1 E5:1 G5:1 | A5:2 r:2"});
    // A quiet broken chord on the same instrument as the melody. It is panned to the left against
    // the melody on the right, which keeps the two apart where their notes sound together. Some
    // source lines hold three bars and others one, but there are sixteen as in the other parts.
    song.parts.push_back({Instrument::kMusicBox, 0.22f, -0.35f,
                          "D4:1 A4:1 C#5:1 A4:1 | B3:1 F#4:1 A4:1 F#4:1 | G3:1 D4:1 F#4:1 D4:1 |"
                          "A3:1 E4:1 C#5:1 E4:1 |"
                          "D4:1 A4:1 C#5:1 A4:1 | F#3:1 C#4:1 E4:1 C#4:1 | G3:1 D4:1 F#4:1 D4:1 |"
                          "A3:1 D4:1 E4:1 D4:1 |"
                          "B3:1 F#4:1 A4:1 F#4:1 | G3:1 D4:1 F#4:1 D4:1 | E3:1 B3:1 D4:1 G4:1 |"
                          "A3:1 E4:1 C#5:1 E4:1 |"
                          "G3:1 D4:1 F#4:1 B4:1 | F#3:1 C#4:1 E4:1 A4:1 | E3:1 B3:1 D4:1 G4:1 |"
                          "A3:1 D4:1 E4:1 C#4:1"});
    // The last bar holds D4 for two beats and then lowers it to C#4, which pulls back to the D
    // major chord of the first bar.
    song.parts.push_back(
        {Instrument::kPad, 0.22f, 0.0f,
         "D4+F#4+A4+C#5:4 | B3+D4+F#4+A4:4 | D4+F#4+G4+B4:4 | C#4+E4+A4:4 |"
         "D4+F#4+A4+C#5:4 | C#4+E4+F#4+A4:4 | D4+F#4+G4+B4:4 | D4+E4+A4:4 |"
         "B3+D4+F#4+A4:4 | D4+F#4+G4+B4:4 | D4+E4+G4+B4:4 | C#4+E4+A4:4 |"
         "D4+F#4+G4+B4:4 | C#4+E4+F#4+A4:4 | D4+E4+G4+B4:4 | D4+E4+A4:2 C#4+E4+A4:2"});
    // The long note and short pickup, 3 + 1 beats, give way to a single held note in bar eight and
    // to 2 + 2 beats in the last bar.
    song.parts.push_back({Instrument::kBass, 0.36f, 0.0f,
                          "D2:3 A2:1 | B1:3 F#2:1 | G2:3 D2:1 | A2:3 E2:1 |"
                          "D2:3 A2:1 | F#2:3 C#2:1 | G2:3 D2:1 | A2:4 |"
                          "B1:3 F#2:1 | G2:3 D2:1 | E2:3 B1:1 | A2:3 E2:1 |"
                          "G2:3 D2:1 | F#2:3 C#2:1 | E2:3 B1:1 | A2:2 A1:2"});
    return song;
}

// Twelve bars at 84 beats a minute, about 34.3 seconds. It closes on the C major chord it began
// with, so the loop restarts from rest.
Song GoodEndingTheme() {
    Song song{84, 4, 0.35f, {}};
    song.parts.push_back({Instrument::kMusicBox, 0.6f, 0.2f,
                          "E5:1 G5:1 C6:2 | D6:1 B5:1 G5:2 | C6:1 A5:1 E5:1 A5:1 | F5:2 A5:2 |"
                          "G5:1 E5:1 C6:1 E6:1 | D6:1 C6:1 A5:2 | B5:1 D6:1 G6:2 | F6:1 D6:1 B5:2 |"
                          "C6:1 E6:1 A6:1 E6:1 | F6:1 C6:1 A5:2 | G5:1 B5:1 D6:1 F6:1 | E6:3 r:1"});
    // Eight half-beat notes fill each bar. The last bar stops after four of them and holds C4 for
    // two beats: 4 * 0.5 + 2 = 4.
    song.parts.push_back({Instrument::kMusicBox, 0.2f, -0.35f,
                          "C4:0.5 G4:0.5 C5:0.5 G4:0.5 C4:0.5 G4:0.5 C5:0.5 G4:0.5 |"
                          "B3:0.5 G4:0.5 B4:0.5 G4:0.5 B3:0.5 G4:0.5 B4:0.5 G4:0.5 |"
                          "A3:0.5 E4:0.5 A4:0.5 E4:0.5 A3:0.5 E4:0.5 A4:0.5 E4:0.5 |"
                          "F3:0.5 C4:0.5 F4:0.5 C4:0.5 F3:0.5 C4:0.5 F4:0.5 C4:0.5 |"
                          "C4:0.5 G4:0.5 C5:0.5 G4:0.5 C4:0.5 G4:0.5 C5:0.5 G4:0.5 |"
                          "F3:0.5 C4:0.5 F4:0.5 C4:0.5 F3:0.5 C4:0.5 F4:0.5 C4:0.5 |"
                          "G3:0.5 D4:0.5 G4:0.5 D4:0.5 G3:0.5 D4:0.5 G4:0.5 D4:0.5 |"
                          "G3:0.5 D4:0.5 F4:0.5 D4:0.5 G3:0.5 D4:0.5 F4:0.5 D4:0.5 |"
                          "A3:0.5 E4:0.5 A4:0.5 E4:0.5 A3:0.5 E4:0.5 A4:0.5 E4:0.5 |"
                          "F3:0.5 C4:0.5 F4:0.5 C4:0.5 F3:0.5 C4:0.5 F4:0.5 C4:0.5 |"
                          "G3:0.5 D4:0.5 G4:0.5 D4:0.5 G3:0.5 D4:0.5 G4:0.5 D4:0.5 |"
                          "C4:0.5 G4:0.5 C5:0.5 G4:0.5 C4:2"});
    song.parts.push_back({Instrument::kPad, 0.22f, 0.0f,
                          "G3+C4+E4:4 | G3+B3+D4:4 | A3+C4+E4:4 | A3+C4+F4:4 |"
                          "G3+C4+E4:4 | A3+C4+F4:4 | G3+B3+D4:4 | F3+G3+B3+D4:4 |"
                          "A3+C4+E4:4 | A3+C4+F4:4 | G3+B3+D4:4 | G3+C4+E4:4"});
    song.parts.push_back({Instrument::kBass, 0.36f, 0.0f,
                          "C2:2 G2:2 | B1:2 G2:2 | A1:2 E2:2 | F1:2 C2:2 |"
                          "C2:2 G2:2 | F1:2 C2:2 | G1:2 D2:2 | G1:2 B1:2 |"
                          "A1:2 E2:2 | F1:2 C2:2 | G1:2 D2:2 | C2:4"});
    return song;
}

// The slowest and shortest of the four, with the most reverb: eight bars at 66 beats a minute,
// about 29 seconds.
Song BadEndingTheme() {
    Song song{66, 4, 0.45f, {}};
    song.parts.push_back({Instrument::kMusicBox, 0.55f, 0.2f,
                          "E5:2 C5:1 A4:1 | F5:2 A5:2 | G5:1 E5:1 C5:2 | B4:3 r:1 |"
                          "C5:1 E5:1 A5:2 | F5:1 D5:1 A4:2 | G#4:2 B4:1 D5:1 | C5:2 A4:2"});
    // The G#3 in bars four and seven belongs to the E chord that leads back to A minor.
    // Accidentals must be written on every note, as there is no key signature.
    song.parts.push_back({Instrument::kPad, 0.22f, 0.0f,
                          "A3+C4+E4:4 | A3+C4+F4:4 | G3+C4+E4:4 | G#3+B3+E4:4 |"
                          "A3+C4+E4:4 | A3+D4+F4:4 | G#3+B3+D4+E4:4 | A3+C4+E4:4"});
    song.parts.push_back(
        {Instrument::kBass, 0.36f, 0.0f, "A1:4 | F1:4 | C2:4 | E1:4 | A1:4 | D2:4 | E1:4 | A1:4"});
    return song;
}
