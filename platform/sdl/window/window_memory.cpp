// The window's size and mode, kept from one run to the next. A change is saved once it
// has settled, so dragging a border writes the file once rather than every frame, and on
// a thread of its own: the save waits for the disk, which can take far longer than a
// frame.
#include <atomic>
#include <chrono>

#include "platform/remembered_window.h"
#include "platform/sdl/language/language_internal.h"
#include "platform/sdl/speech/speech_internal.h"
#include "platform/sdl/window/window_internal.h"
#include "platform/system/messages.h"
#include "platform/system/settings_files.h"

std::atomic<bool> gWindowSavesHeld{false};
int gWindowSavesStarted = 0;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kSettleTime{1000};
constexpr const char* kFileName = "window";

// What the file holds now, as the game wrote or found it; a save that would write the
// same text writes nothing.
std::string textOnDisk;
bool changeWaiting = false;
RememberedWindow lastSeen;
Clock::time_point lastChange;

std::string FilePath() {
    const std::string folder = SettingsFolder();
    return folder.empty() ? "" : folder + "/" + kFileName;
}

RememberedWindow WindowNow() {
    RememberedWindow window;
    window.fullscreen = InFullscreen();
    GetWindowedSize(window.width, window.height);
    window.language = LanguageToRemember();
    window.narration = NarrationToRemember();
    return window;
}

bool SameWindow(const RememberedWindow& a, const RememberedWindow& b) {
    // The narration switch is the one setting the player may change from within the game.
    return a.width == b.width && a.height == b.height && a.fullscreen == b.fullscreen &&
           a.narration == b.narration;
}

// The one save that may be under way; the game's thread looks at it only once `done`.
struct SaveUnderWay {
    std::string path;
    std::string text;
    std::string reason;
    bool stored = false;
    std::atomic<bool> done{false};
};
SaveUnderWay underWay;
// Set while a save's outcome is still to be taken in; saver is its thread, if it has one.
bool pending = false;
SDL_Thread* saver = nullptr;

// How long a held save waits at most, so that a test that forgets to let go still ends.
constexpr Uint32 kLongestHoldMs = 5000;

int RunSave(void*) {
    for (Uint32 held = 0; gWindowSavesHeld && held < kLongestHoldMs; held += 10) {
        SDL_Delay(10);
    }
    underWay.stored = ReplaceSettingsFile(underWay.path, underWay.text, underWay.reason);
    underWay.done = true;
    return 0;
}

// Takes in the outcome of the save under way once it is done, or waits for it.
void FinishSave(bool wait) {
    if (!pending || (!wait && !underWay.done)) {
        return;
    }
    if (saver != nullptr) {
        SDL_WaitThread(saver, nullptr);
        saver = nullptr;
    }
    pending = false;
    if (underWay.stored) {
        textOnDisk = underWay.text;
        return;
    }
    // Said once: a full disk must not fill the terminal with one line per resize.
    static bool told = false;
    if (!told) {
        ReportProblem("cannot remember the window: %s", underWay.reason.c_str());
        told = true;
    }
}

// Saves the window, on a thread of its own unless told to wait for the disk here; false
// while the last save is still under way.
bool Save(const RememberedWindow& window, bool waitHere) {
    FinishSave(waitHere);
    if (pending) {
        return false;
    }
    const std::string path = FilePath();
    const std::string text = FormatRememberedWindow(window);
    if (path.empty() || text == textOnDisk) {
        return true;
    }
    underWay.path = path;
    underWay.text = text;
    underWay.reason.clear();
    underWay.done = false;
    pending = true;
    ++gWindowSavesStarted;
    if (!waitHere) {
        saver = SDL_CreateThread(RunSave, "hoshimi save", nullptr);
    }
    if (saver == nullptr) {
        RunSave(nullptr);
        FinishSave(true);
    }
    return true;
}

}  // namespace

RememberedWindow RecallWindow(int smallestWidth, int smallestHeight) {
    RememberedWindow window;
    window.width = smallestWidth;
    window.height = smallestHeight;
    textOnDisk.clear();
    changeWaiting = false;
    const std::string path = FilePath();
    if (path.empty()) {
        return window;
    }
    std::string text;
    std::string reason;
    const SettingsFileRead read = ReadSettingsFile(path, text, reason);
    if (read == SettingsFileRead::kMissing) {
        return window;
    }
    if (read == SettingsFileRead::kUnreadable) {
        ReportProblem("ignoring %s, which will be replaced: %s", path.c_str(), reason.c_str());
        return window;
    }
    // What is read is kept, the rest left out; the text on disk then differs from what
    // the window formats to, so the next save writes the file without it.
    if (!ParseRememberedWindow(text, window, reason)) {
        ReportProblem("ignoring part of %s, which will be rewritten: %s", path.c_str(),
                      reason.c_str());
    }
    textOnDisk = text;
    SDL_Rect usable{0, 0, smallestWidth, smallestHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_GetDisplayBounds(0, &usable);
    }
    const RememberedWindow asRead = window;
    if (KeepWindowSizeSensible(window, smallestWidth, smallestHeight, usable.w, usable.h)) {
        ReportProblem("%s asks for a %dx%d window; opening %dx%d instead", path.c_str(),
                      asRead.width, asRead.height, window.width, window.height);
    }
    return window;
}

void StartWatchingWindow() {
    lastSeen = WindowNow();
    changeWaiting = false;
}

void SaveSettledWindow() {
    FinishSave(false);
    const RememberedWindow now = WindowNow();
    const Clock::time_point time = Clock::now();
    if (!SameWindow(now, lastSeen)) {
        lastSeen = now;
        lastChange = time;
        changeWaiting = true;
        return;
    }
    if (changeWaiting && time - lastChange >= kSettleTime) {
        changeWaiting = !Save(now, false);
    }
}

void SaveWindowNow() {
    changeWaiting = false;
    Save(WindowNow(), true);
}
