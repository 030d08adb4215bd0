// Read-back and inspection probes of the SDL layer, for its tests. The shipped game links
// none of this.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The back screen's pixel at (x, y) as 0xAARRGGBB; 0 outside the screen or when not running.
unsigned int ReadBackScreenPixel(int x, int y);
// From the next InitializePlatform on, the back screen is a surface of the layer's own that
// SDL's software renderer draws on, as in a browser's page, rather than a texture; false
// brings the texture back.
void DrawBackScreenOnOwnSurface(bool onOwnSurface);
// Whether SDL has opened a GL context of its own to show the window.
bool WindowShownThroughGl();
// How PresentScreen paces frames: "vsync", "limiter" or "off".
const char* FramePacingMethod();
// From now on the pacing sees a display refreshing at this rate whose vsync waits or not,
// whatever the video driver; 0 brings the real display back. Takes effect when the pacing
// is chosen: at start-up, or at the next display event, which it always answers.
void PretendDisplay(int refreshRate, bool vsyncWaits);
// The family of the font file a font handle was made from; empty for no font.
std::string FontFamilyName(int font);
// Text lines currently held as textures.
std::size_t RenderedLineCount();
// Width in pixels of one line of UTF-8 text in the font (-1: the default font that
// DrawFormattedText uses), as it would be drawn; -1 when it cannot be measured.
int Utf8LineWidth(const std::string& utf8, int font);
// The mixer channels a sound clip owns, in the order it plays them.
std::vector<int> SoundClipChannels(int sound);
// 1 while the mixer channel is sounding.
int IsMixerChannelPlaying(int channel);
// Released clips still waiting for their channels to fall silent.
int PendingSoundClipReleases();
// Mixer channels allocated so far.
int MixerChannelCount();
// The most sound, in seconds, that one step of decoding a clip produced since the last
// call, on the game's thread or the mixer's.
double LongestSoundDecodingStep();
// The window's size in screen coordinates; 0 by 0 when not running.
void GetWindowSize(int& width, int& height);
// Resizes the window as a player dragging its border would.
void ResizeWindow(int width, int height);
// While held, a save of the window waits before it touches the disk, as on a slow disk
// (five seconds at most).
void HoldWindowSaves(bool held);
// Saves of the window started so far in this process.
int WindowSavesStarted();
// 1 while the window is full screen; 1 while the mouse pointer is hidden.
int WindowIsFullscreen();
int PointerIsHidden();
// The window's pixels as 0xAARRGGBB, row by row, as the last PresentScreen left them.
// Meaningful only with a renderer that keeps its frame after presenting (the software one).
std::vector<unsigned int> ReadWindowPixels(int& width, int& height);
// Gamepads open right now.
int OpenGamepadCount();
// Narration's lines handed over and not yet with the desktop's speech service.
int NarrationLinesWaiting();
// Whether the music plays lowered, under a line narration is saying.
bool MusicLoweredForSpeech();
