// The seam between the game and whatever shows its window: the real SDL2 layer
// (platform/sdl) or the recording double the tests link (platform/recording).
// Every operation returns -1 on failure unless its line says otherwise. Handles
// are ints; -1 and any value that names nothing are ignored by drawing, playing,
// stopping and releasing. Texts and file paths are Shift_JIS (CP932) bytes.
#pragma once

// Keyboard codes accepted by IsKeyDown (DirectInput scan codes).
constexpr int kKeyEscape = 1;
constexpr int kKeyEnter = 28;
constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyDown = 208;

// The draw target that PresentScreen shows.
constexpr int kBackScreen = -2;

// Blend modes for SetBlendMode.
constexpr int kBlendNone = 0;
constexpr int kBlendAlpha = 1;

// Play types for PlayMusicTrack and PlaySoundClip.
constexpr int kPlayOnce = 1;
constexpr int kPlayLoop = 3;

// --- Window, pacing and lifecycle ---------------------------------------

// Records windowed (1) or full screen (0); only meaningful before InitializePlatform.
int ChangeWindowMode(int windowed);
// Records the back screen and client size; the refresh rate only matters full screen.
int SetScreenMode(int width, int height, int colorBitDepth, int refreshRate);
// Opens and shows the window and starts drawing, sound and input. 0, or -1 (with one
// line on stderr) when video cannot start or another copy is already running.
int InitializePlatform();
// Directs later drawing; only kBackScreen is supported.
int SetDrawTarget(int target);
// Handles pending window events. -1 once the window has been closed, and on every call
// after that. While the window has lost focus it waits here until focus returns.
int ProcessWindowMessages();
// 1 while the key is held, else 0; codes other than the six above read 0.
int IsKeyDown(int keyCode);
// Fills the draw target with black.
int ClearScreen();
// Shows the back screen and holds the caller so that frames come at 60 per second.
int PresentScreen();
// Releases every handle, closes audio and the window. Safe to call once after a
// successful InitializePlatform.
int ShutdownPlatform();

// --- Pictures and drawing -----------------------------------------------

// Loads a PNG; a picture handle, or -1 when the file is missing or not a PNG.
int LoadPicture(const char* path, int flags);
// Cuts a PNG into cellCount cells, row by row from the top left, writing one handle per
// cell into cells. Returns 0, or -1 with every element of cells set to -1.
int LoadPictureCells(const char* path, int cellCount, int cellsAcross, int cellsDown, int cellWidth,
                     int cellHeight, int* cells, int flags);
// Draws a picture at its own size with its top-left at (x, y). transparent 1 honours
// the alpha channel, 0 draws every pixel opaque. The current blend mode applies.
int DrawPicture(int x, int y, int picture, int transparent);
// kBlendAlpha blends later drawing at opacity param/255 (clamped to 0..255);
// kBlendNone turns blending off. The mode persists across frames.
int SetBlendMode(int mode, int param);
// filled 1 covers x1 <= x < x2, y1 <= y < y2; filled 0 draws the outline of that area.
int DrawRectangle(int x1, int y1, int x2, int y2, unsigned int color, int filled);
// An opaque colour value for the drawing operations.
unsigned int MakeColor(int red, int green, int blue);

// --- Text ---------------------------------------------------------------

// A font found by face name (with Japanese coverage), size in pixels, weight
// thickness*100, without anti-aliasing. -1 only when no font at all can be made.
int CreateFontToHandle(const char* face, int size, int thickness, int fontType, int charSet,
                       int edgeSize, int italic, int handle);
// Draws text with its first line's top-left at (x, y); a line feed starts a new line
// one cell height plus one pixel lower. Only horizontal writing is supported.
int DrawStringWithFont(int x, int y, const char* text, unsigned int color, int font,
                       unsigned int edgeColor, int vertical);
// Width in pixels of the first length bytes of text, drawn on one line.
int GetStringWidthWithFont(const char* text, int length, int font, int vertical);
// printf-style (up to 2048 bytes), drawn in the default 16 px font.
int DrawFormattedText(int x, int y, unsigned int color, const char* format, ...);

// --- Music and sound ----------------------------------------------------

// Opens an Ogg Vorbis track to be streamed; a music handle, or -1.
int LoadMusicTrack(const char* path);
// Stops whatever music plays, then plays this one: kPlayLoop loops, kPlayOnce once.
int PlayMusicTrack(int music, int playType);
// Stops this music if it is playing; harmless otherwise.
int StopMusicTrack(int music);
// Loads a WAV or Ogg Vorbis clip, ready to play from its beginning, with bufferCount
// channels of its own (a long Ogg finishes decoding over the next frames); a sound handle,
// or -1. unionHandle must be -1.
int LoadSoundClip(const char* path, int bufferCount, int unionHandle);
// Plays on the clip's next channel in turn; fromStart 1 restarts that channel.
int PlaySoundClip(int sound, int playType, int fromStart);
// Stops every channel of the clip.
int StopSoundClip(int sound);

// --- Additions for releasing assets, tests and tools --------------------

// Frees a picture (a whole picture or one cell); later use of the handle does nothing.
int ReleasePicture(int picture);
// Frees a font made by CreateFontToHandle.
int ReleaseFont(int font);
// Stops and frees a music track.
int ReleaseMusicTrack(int music);
// Frees a sound clip once all of its channels are silent; the handle is dead at once.
int ReleaseSoundClip(int sound);
// 1 starts this run full screen, 0 in a window, whatever the last run left behind; the
// player's choice on the command line. -1 (the default) starts as the last run ended.
// Only meaningful before InitializePlatform.
int SetStartingFullscreen(int fullscreen);
// Shows the texts, and the pictures that carry words, in this language ("ja", "en", or
// any other that has a catalog): the player's choice, kept for later runs. Without it a
// run shows the language chosen last time, or else the system's. The game keeps passing
// its Japanese texts; the layer shows their translation. 0, or -1 (and nothing changes)
// for a language the game does not have. Only meaningful before InitializePlatform.
int SetLanguage(const char* language);
