// Starting and stopping the platform: the window, its renderer and the back screen.
#include "platform/window.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>

#include "platform/remembered_window.h"
#include "platform/sdl/audio/audio_internal.h"
#include "platform/sdl/input/input_internal.h"
#include "platform/sdl/language/language_internal.h"
#include "platform/sdl/pacing/frame_pacing.h"
#include "platform/sdl/pictures/pictures_internal.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/speech/speech_internal.h"
#include "platform/sdl/start_settings_internal.h"
#include "platform/sdl/text/text_internal.h"
#include "platform/sdl/window/window_internal.h"
#include "platform/system/data_folder.h"
#include "platform/system/instance_lock.h"
#include "platform/system/messages.h"

SdlScreen gScreen;

namespace {

// Chosen before InitializePlatform; a full-screen choice is kept but the window stays windowed.
int requestedWindowed = 1;
int requestedWidth = 640;
int requestedHeight = 480;

void DestroyScreen() {
    if (gScreen.backScreen) {
        SDL_DestroyTexture(gScreen.backScreen);
    }
    if (gScreen.renderer) {
        SDL_DestroyRenderer(gScreen.renderer);
    }
    DestroySurfaceBackScreen();
    if (gScreen.window) {
        SDL_DestroyWindow(gScreen.window);
    }
    gScreen = SdlScreen{};
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// With no display at all SDL falls back to its offscreen driver, which would run the game
// with no window anyone can see; the windowless drivers serve only when asked for by name.
bool WindowlessDriverNotRequested() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr ||
        (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) {
        return false;
    }
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return requested == nullptr || std::strstr(requested, driver) == nullptr;
}

// The renderer and the back screen it draws on.
bool CreateBackScreen() {
    const bool software = SoftwareRendererChosen();
    if (DrawOnOwnSurface(software)) {
        return true;
    }
    gScreen.renderer = CreateRenderer(gScreen.window, software);
    if (gScreen.renderer == nullptr) {
        return false;
    }
    gScreen.backScreenFormat = BackScreenFormat(gScreen.window, gScreen.renderer);
    gScreen.backScreen = SDL_CreateTexture(gScreen.renderer, gScreen.backScreenFormat,
                                           SDL_TEXTUREACCESS_TARGET, gScreen.width, gScreen.height);
    if (gScreen.backScreen == nullptr) {
        return false;
    }
    SDL_SetTextureBlendMode(gScreen.backScreen, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(gScreen.renderer, gScreen.backScreen);
    return true;
}

bool CreateScreen(const StartSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        ReportFatal("cannot open a window: no display (%s)", SDL_GetError());
        return false;
    }
    if (WindowlessDriverNotRequested()) {
        ReportFatal("cannot open a window: no display");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // Pixel art must stay sharp if the picture is ever scaled.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    gScreen.width = requestedWidth;
    gScreen.height = requestedHeight;
    // The back screen keeps the game's size; only the window takes the remembered one.
    const RememberedWindow remembered = RecallWindow(requestedWidth, requestedHeight);
    ChooseShownLanguage(settings.language, remembered.language);
    ChooseNarration(settings.narration, remembered.narration);
    int width = remembered.width;
    int height = remembered.height;
    ChooseWindowSize(width, height);
    gScreen.window = SDL_CreateWindow("DxLib", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      width, height, SDL_WINDOW_SHOWN | WindowSizingFlags());
    if (gScreen.window == nullptr) {
        ReportFatal("cannot open a window: %s", SDL_GetError());
        DestroyScreen();
        return false;
    }
    TakeTurnsWhileStarting();
    if (!CreateBackScreen()) {
        ReportFatal("cannot draw in the window: %s", SDL_GetError());
        DestroyScreen();
        return false;
    }
    if (settings.fullscreen == 1 || (settings.fullscreen == -1 && remembered.fullscreen)) {
        StartFullscreen();
    }
    return true;
}

}  // namespace

int ChangeWindowMode(int windowed) {
    requestedWindowed = windowed;
    return 0;
}

int SetScreenMode(int width, int height, int, int) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        return -1;
    }
    requestedWidth = width;
    requestedHeight = height;
    return 0;
}

int InitializePlatform() {
    if (PlatformIsRunning()) {
        return 0;
    }
    EnterDataFolder();
    // The lock comes first so that a second copy never flashes a window.
    if (!AcquireInstanceLock()) {
        return -1;
    }
    if (!CreateScreen(ChosenStartSettings())) {
        ReleaseInstanceLock();
        return -1;
    }
    TakeTurnsWhileStarting();
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) {
        ReportProblem("cannot draw text: %s", SDL_GetError());
    }
    ResetWindowMessages();
    ResetBlendMode();
    OpenAudio();
    OpenGamepads();
    ClearScreen();
    ChooseFramePacing();
    StartWatchingWindow();
    // Kept at once: the choice holds for the next run even if this one ends badly.
    if (LanguageNewlyChosen() || NarrationNewlyChosen()) {
        SaveWindowNow();
    }
    TakeTurnsWhileStarting();
    return 0;
}

int SetDrawTarget(int target) {
    if (target != kBackScreen) {
        return -1;
    }
    if (PlatformIsRunning()) {
        SDL_SetRenderTarget(gScreen.renderer, gScreen.backScreen);
    }
    return 0;
}

int ShutdownPlatform() {
    if (!PlatformIsRunning()) {
        return -1;
    }
    ReleaseAllSoundClips();
    ReleaseAllMusicTracks();
    CloseAudio();
    ReleaseAllFonts();
    ReleaseAllPictures();
    if (TTF_WasInit()) {
        TTF_Quit();
    }
    IMG_Quit();
    CloseGamepads();
    SaveWindowNow();
    StopNarration();
    DestroyScreen();
    ForgetHeldKeys();
    ResetBlendMode();
    ReleaseInstanceLock();
    return 0;
}
