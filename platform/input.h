// The keyboard (and the pads that stand in for it), read as held keys.
#pragma once

// Keyboard codes accepted by IsKeyDown (DirectInput scan codes).
constexpr int kKeyEscape = 1;
constexpr int kKeyEnter = 28;
constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyDown = 208;

// 1 while the key is held, else 0; codes other than the six above read 0.
int IsKeyDown(int keyCode);
