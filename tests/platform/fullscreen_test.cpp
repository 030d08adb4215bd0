/*
 * Simulates key presses by pushing SDL events and checks that the fullscreen shortcuts switch the
 * window without reaching the game as keys. Events wait in SDL's queue until ProcessWindowMessages
 * handles them, so window and key state are checked after that call.
 */
#include <SDL.h>

#include "platform/platform.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

void PushKey(Uint32 type, SDL_Scancode scancode, Uint16 modifiers, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    // The modifiers travel inside the event. No real Alt key is down, so SDL's own modifier state
    // wouldn't show one.
    event.key.keysym.mod = modifiers;
    // SDL copies the event into its queue, so the local variable may go out of scope.
    SDL_PushEvent(&event);
}

struct ShortcutCase {
    const char* name;
    SDL_Scancode scancode;
    Uint16 modifiers;
};

void PrintTo(const ShortcutCase& c, std::ostream* out) {
    *out << c.name;
}

const ShortcutCase kShortcuts[] = {
    {"F11", SDL_SCANCODE_F11, KMOD_NONE},
    {"Alt+Enter", SDL_SCANCODE_RETURN, KMOD_LALT},
    {"AltGr+Enter", SDL_SCANCODE_RETURN, KMOD_RALT},
    {"Alt+keypad Enter", SDL_SCANCODE_KP_ENTER, KMOD_LALT},
};

constexpr int kAllCodes[] = {kKeyEscape, kKeyEnter, kKeyUp, kKeyLeft, kKeyRight, kKeyDown};

class FullscreenTest : public PlatformTest, public testing::WithParamInterface<ShortcutCase> {
protected:
    // Presses and releases the shortcut in one frame, as a quick player would.
    void Toggle() {
        const ShortcutCase c = GetParam();
        PushKey(SDL_KEYDOWN, c.scancode, c.modifiers);
        PushKey(SDL_KEYUP, c.scancode, c.modifiers);
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_EQ(ProcessWindowMessages(), 0);
    }

    void ExpectNoKeyHeld() {
        // Includes Enter, which would show up here if Alt+Enter were also passed on to the game.
        for (int code : kAllCodes) {
            EXPECT_EQ(IsKeyDown(code), 0) << code;
        }
    }
};

TEST_P(FullscreenTest, ToggledTwiceReturnsTheWindowToItsSize) {
    // A size set by the test, so that going back to a fixed default would be noticed.
    ResizeWindow(1000, 700);
    ProcessWindowMessages();

    Toggle();
    EXPECT_EQ(WindowIsFullscreen(), 1);
    EXPECT_EQ(PointerIsHidden(), 1);
    ExpectNoKeyHeld();
    PresentScreen();
    // A second pass catches a key that would turn up one frame late.
    ProcessWindowMessages();
    ExpectNoKeyHeld();

    Toggle();
    EXPECT_EQ(WindowIsFullscreen(), 0);
    EXPECT_EQ(PointerIsHidden(), 0);
    ExpectNoKeyHeld();
    int width = 0;
    int height = 0;
    GetWindowSize(width, height);
    EXPECT_EQ(width, 1000);
    EXPECT_EQ(height, 700);
}

TEST_P(FullscreenTest, AHeldShortcutTogglesOnlyOnce) {
    const ShortcutCase c = GetParam();
    PushKey(SDL_KEYDOWN, c.scancode, c.modifiers);
    ProcessWindowMessages();
    for (int frame = 0; frame < 3; ++frame) {
        // If repeats toggled as well, the first press and three repeats would make four switches
        // and end in a window.
        PushKey(SDL_KEYDOWN, c.scancode, c.modifiers, true);
        ProcessWindowMessages();
    }
    EXPECT_EQ(WindowIsFullscreen(), 1);
    ExpectNoKeyHeld();
}

INSTANTIATE_TEST_SUITE_P(Shortcuts, FullscreenTest, testing::ValuesIn(kShortcuts));

TEST_F(PlatformTest, EnterWithoutAltStaysTheGamesKey) {
    // Ctrl is held to show that it takes Alt, not just any modifier, to turn Enter into the
    // shortcut.
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LCTRL);
    ProcessWindowMessages();
    EXPECT_EQ(IsKeyDown(kKeyEnter), 1);
    EXPECT_EQ(WindowIsFullscreen(), 0);
    EXPECT_EQ(PointerIsHidden(), 0);
}

}  // namespace
