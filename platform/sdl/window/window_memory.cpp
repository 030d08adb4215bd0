// The window's size and mode, kept from one run to the next. A change is saved once it
// has settled, so dragging a border writes the file once rather than every frame.
#include <chrono>

#include "platform/remembered_window.h"
#include "platform/sdl/window/window_internal.h"
#include "platform/system/messages.h"
#include "platform/system/settings_files.h"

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
    return window;
}

bool SameWindow(const RememberedWindow& a, const RememberedWindow& b) {
    return a.width == b.width && a.height == b.height && a.fullscreen == b.fullscreen;
}

void Save(const RememberedWindow& window) {
    const std::string path = FilePath();
    const std::string text = FormatRememberedWindow(window);
    if (path.empty() || text == textOnDisk) {
        return;
    }
    std::string reason;
    if (!ReplaceSettingsFile(path, text, reason)) {
        // Said once: a full disk must not fill the terminal with one line per resize.
        static bool told = false;
        if (!told) {
            ReportProblem("cannot remember the window: %s", reason.c_str());
            told = true;
        }
        return;
    }
    textOnDisk = text;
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
    if (read == SettingsFileRead::kUnreadable || !ParseRememberedWindow(text, window, reason)) {
        ReportProblem("ignoring %s, which will be replaced: %s", path.c_str(), reason.c_str());
        return window;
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
    const RememberedWindow now = WindowNow();
    const Clock::time_point time = Clock::now();
    if (!SameWindow(now, lastSeen)) {
        lastSeen = now;
        lastChange = time;
        changeWaiting = true;
        return;
    }
    if (changeWaiting && time - lastChange >= kSettleTime) {
        changeWaiting = false;
        Save(now);
    }
}

void SaveWindowNow() {
    changeWaiting = false;
    Save(WindowNow());
}
