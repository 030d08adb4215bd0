// What the layer itself says when the player switches narration: Japanese, as the game's
// own texts are (CP932 in the game's build), each language's words in its catalog.
#pragma once

extern const char* const kNarrationOnWords;
extern const char* const kNarrationOffWords;
