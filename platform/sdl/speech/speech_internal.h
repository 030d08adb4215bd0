// What the window's lifecycle, its events and presenting ask of narration.
#pragma once

#include <SDL.h>

// Whether narration is on as the platform starts: the player's choice for this run
// (SetNarration), else the remembered one (each -1 none, 0 off, 1 on), else whether a
// screen reader runs, which is asked off the frame's thread and may turn narration on a
// few frames later.
void ChooseNarration(int chosen, int remembered);
// What the settings keep: the player's choice, -1 while there has been none.
int NarrationToRemember();
// True when SetNarration chose otherwise than the settings remembered.
bool NarrationNewlyChosen();
// The V key switches narration, and says so. True when the key was used up.
bool HandleNarrationKey(const SDL_Keysym& key);
// Switches narration for this run alone, without a word and without keeping the choice
// (for the probes).
void SwitchNarrationQuietly(bool on);
// After each present: the frame's line to the speech service, and the music lowered while a
// line is being said.
void HandOverSpokenLine();
void StopNarration();
