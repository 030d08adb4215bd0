// The language the texts are shown in. The game keeps passing its Japanese texts; the
// layer shows their translation.
#pragma once

// Shows the texts, and the pictures that carry words, in this language ("ja", "en", or
// any other that has a catalog): the player's choice, kept for later runs. Without it a
// run shows the language chosen last time, or else the system's. 0, or -1 (and nothing
// changes) for a language the game does not have. Only meaningful before
// InitializePlatform, which takes the choice as the layer starts.
int SetLanguage(const char* language);
