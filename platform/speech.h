// Narration: the game's words said aloud for a player who cannot see the screen, through
// the speech the player already has. The game hands its lines over whether narration is on
// or not (a page shows them to screen readers either way); only while it is on are they
// spoken. Texts are the game's Japanese (CP932), said in the language shown: looked up in
// the catalogs under the context "narration" first, for words only ever said, then as the
// screen draws them, then among the title pictures' words.
#pragma once

// Adds a piece to the line of this frame: the pieces handed over in one frame are said one
// after another, in order, once the frame is presented, and that line cuts short the one
// before. A %s in the text is replaced by insertedText, looked up the same way; null for
// none.
int SayText(const char* text, const char* insertedText = nullptr);
// The same for a text holding one %d, printf-style, as DrawFormattedText formats it.
int SayNumberText(const char* format, int number);

// 1 while narration is on: the player's choice (SetNarration, the V key), or else a screen
// reader found running; 0 otherwise.
int IsNarrationOn();
// 1 while the line last handed over is still being said, as the speech service tells, or
// for as long as such a line takes where it cannot tell; 0 while narration is off.
int IsLineBeingSaid();

// Narration on (1) or off (0) from this run on, kept for later runs; the player's choice
// on the command line. -1, the default, leaves it as the player last switched it, or else
// to a screen reader. Only meaningful before InitializePlatform.
int SetNarration(int on);
