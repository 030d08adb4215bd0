// What the game chose for the run before the layer started. InitializePlatform takes it
// once, as one value, and hands each choice to the concern it belongs to: the language to
// the shown language, the starting mode to the window, narration to narration.
#pragma once

#include <string>

struct StartSettings {
    // 1 full screen, 0 in a window, -1 as the last run ended (SetStartingFullscreen).
    int fullscreen = -1;
    // The player's language, one the game has; empty where none was chosen (SetLanguage).
    std::string language;
    // 1 narration on, 0 off, -1 as the player last left it (SetNarration).
    int narration = -1;
};

// The choices made so far (start_settings.cpp).
StartSettings ChosenStartSettings();
// Keeps a language SetLanguage has accepted (start_settings.cpp).
void ChooseStartingLanguage(const std::string& language);
// Keeps the narration SetNarration chose, 1, 0 or -1 (start_settings.cpp).
void ChooseStartingNarration(int narration);
