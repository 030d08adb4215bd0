// Keys held by a scripted player, delivered to the SDL layer as key events so the game
// reads them through IsKeyDown exactly as it reads a real keyboard.
#pragma once

#include <set>

class PushedKeys {
public:
    // Presses the keys newly in wanted and releases those no longer in it; codes are the
    // game's key codes (kKeyEnter, kKeyLeft, ...).
    void Hold(const std::set<int>& wanted);
    // Releases every held key.
    void ReleaseAll() { Hold({}); }

private:
    std::set<int> held;
};
