// What the window's events tell the input: keys and gamepads as they come and go.
#pragma once

#include <SDL.h>

// Key and pad events between two StartKeyFrame calls belong to one frame; ForgetHeldKeys
// forgets the pads' controls too.
void StartKeyFrame();
void SetKeyHeld(SDL_Scancode scancode, bool held);
void ForgetHeldKeys();

// Gamepads (gamepad.cpp). A failed start leaves the game to the keyboard.
void OpenGamepads();
void CloseGamepads();
void AddGamepad(int deviceIndex);
void RemoveGamepad(SDL_JoystickID id);
void SetPadButtonHeld(SDL_JoystickID id, int button, bool held);
void SetPadAxis(SDL_JoystickID id, int axis, int value);
void StartPadFrame();
void ForgetPadControls();
// Whether any open pad holds the control that stands for this key code.
bool PadHolds(int keyCode);
