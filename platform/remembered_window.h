// What the game remembers between runs: the window's size, whether it was full screen
// and the language the player chose, kept as a few lines of text a person can read. Free of SDL and
// of the system, so that a port only has to say where the file lives.
#pragma once

#include <string>

struct RememberedWindow {
    // The size of the window when not full screen, in screen coordinates.
    int width = 640;
    int height = 480;
    bool fullscreen = false;
    // The language the player last chose with --language, one the game has; empty when
    // none was ever chosen, and then the system's languages decide.
    std::string language;
    // Narration as the player last switched it: 1 on, 0 off; -1 when never switched, and
    // then a screen reader turns it on.
    int narration = -1;
};

// The window as the file's lines give it, each line read on its own: a line not understood
// (a key the game does not know, a value out of form, a language the game does not have)
// is left out alone, and what it would have set keeps a first run's value, as for a line
// missing. False with the reason when the text is not all understood: the lines left out,
// which the file written next is without, or that it holds no setting at all.
bool ParseRememberedWindow(const std::string& text, RememberedWindow& window, std::string& reason);

std::string FormatRememberedWindow(const RememberedWindow& window);

// Keeps the size within the game's own size and the largest the display offers; the
// smallest wins where the display is smaller still. True when the size had to change.
bool KeepWindowSizeSensible(RememberedWindow& window, int smallestWidth, int smallestHeight,
                            int largestWidth, int largestHeight);
