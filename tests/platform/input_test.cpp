/*
 * Pushes made-up SDL key, window and quit events and checks what ProcessWindowMessages returns and
 * which codes IsKeyDown then reports. Events take effect when ProcessWindowMessages runs, so a
 * test pushes, calls it, then reads; 0 means play goes on and -1 that it ends. The focus tests
 * first let the window's own events pass, and two of them push from a second thread while the main
 * one waits inside the call.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/platform.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

void PushKey(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
    // Fields not set below stay zero, keysym.sym among them, so the scancode alone tells which key
    // it is.
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
}

void PushWindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    SDL_PushEvent(&event);
}

void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

// Under a real X server the window's own focus events arrive during its first frames;
// let them pass so that they do not mix with the events a test pushes.
void LetWindowEventsSettle() {
    for (int frame = 0; frame < 5; ++frame) {
        ProcessWindowMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

struct KeyCase {
    int keyCode;
    SDL_Scancode scancode;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << "code " << c.keyCode << " from " << SDL_GetScancodeName(c.scancode);
}

// Enter has two rows, for the main key and the keypad, with one code between them.
const KeyCase kKeyCases[] = {
    {kKeyEscape, SDL_SCANCODE_ESCAPE},  {kKeyEnter, SDL_SCANCODE_RETURN},
    {kKeyEnter, SDL_SCANCODE_KP_ENTER}, {kKeyUp, SDL_SCANCODE_UP},
    {kKeyLeft, SDL_SCANCODE_LEFT},      {kKeyRight, SDL_SCANCODE_RIGHT},
    {kKeyDown, SDL_SCANCODE_DOWN},
};

constexpr int kAllCodes[] = {kKeyEscape, kKeyEnter, kKeyUp, kKeyLeft, kKeyRight, kKeyDown};

class HeldKeyTest : public PlatformTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(HeldKeyTest, InjectedKeyIsHeldUntilReleased) {
    const KeyCase c = GetParam();
    PushKey(SDL_KEYDOWN, c.scancode);
    ASSERT_EQ(ProcessWindowMessages(), 0);
    for (int code : kAllCodes) {
        EXPECT_EQ(IsKeyDown(code), code == c.keyCode ? 1 : 0) << code;
    }
    // Held over frames with no further events.
    PresentScreen();
    ProcessWindowMessages();
    EXPECT_EQ(IsKeyDown(c.keyCode), 1);

    PushKey(SDL_KEYUP, c.scancode);
    ProcessWindowMessages();
    EXPECT_EQ(IsKeyDown(c.keyCode), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldKeyTest, testing::ValuesIn(kKeyCases));

TEST_F(PlatformTest, OtherKeysAndCodesReadZero) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_A);
    ProcessWindowMessages();
    for (int code : kAllCodes) {
        EXPECT_EQ(IsKeyDown(code), 0) << code;
    }
    // Numbers that are no known code, negative and very large ones included, read like a key that
    // is up.
    for (int code : {0, 2, 57, 199, 255, -1, 100000}) {
        EXPECT_EQ(IsKeyDown(code), 0) << code;
    }
}

TEST_F(PlatformTest, AutoRepeatDoesNotUndoARelease) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    ProcessWindowMessages();
    // Release and repeat arrive in one batch. Taken as a new press, the repeat would leave the key
    // held with no release to follow.
    PushKey(SDL_KEYUP, SDL_SCANCODE_LEFT);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_LEFT, true);
    ProcessWindowMessages();
    EXPECT_EQ(IsKeyDown(kKeyLeft), 0);
}

// Both events fall in the same call, so keeping only the last state would lose the tap. The press
// is shown for one frame and the release in the next.
TEST_F(PlatformTest, TapShorterThanAFrameIsHeldForOneFrame) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
    ProcessWindowMessages();
    EXPECT_EQ(IsKeyDown(kKeyEnter), 1);
    ProcessWindowMessages();
    EXPECT_EQ(IsKeyDown(kKeyEnter), 0);
}

TEST_F(PlatformTest, QuitEndsTheLoopForEveryLaterCall) {
    EXPECT_EQ(ProcessWindowMessages(), 0);
    PushQuit();
    // One quit event serves three calls, so the end has to be remembered.
    for (int call = 0; call < 3; ++call) {
        EXPECT_EQ(ProcessWindowMessages(), -1) << call;
    }
}

TEST_F(PlatformTest, ClosingTheWindowEndsTheLoop) {
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_EQ(ProcessWindowMessages(), -1);
    EXPECT_EQ(ProcessWindowMessages(), -1);
}

TEST_F(PlatformTest, LosingFocusForgetsHeldKeys) {
    LetWindowEventsSettle();
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
    ProcessWindowMessages();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Queued together with the loss, so the call need not wait for focus; the key must be
    // forgotten all the same.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(ProcessWindowMessages(), 0);
    EXPECT_EQ(IsKeyDown(kKeyRight), 0);
}

TEST_F(PlatformTest, WithoutFocusItWaitsUntilFocusReturns) {
    LetWindowEventsSettle();
    using Clock = std::chrono::steady_clock;
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // The main thread will be waiting inside ProcessWindowMessages, so focus has to come back from
    // another one.
    std::thread giveFocusBack([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    });
    const Clock::time_point start = Clock::now();
    EXPECT_EQ(ProcessWindowMessages(), 0);
    // The 300 ms may begin before start is taken; 250 leaves room for that.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(250));
    giveFocusBack.join();
}

TEST_F(PlatformTest, ClosingTheWindowEndsAFocusWait) {
    LetWindowEventsSettle();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // No focus event follows, so the wait itself must notice the quit or the call would never
    // return.
    std::thread close([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        PushQuit();
    });
    EXPECT_EQ(ProcessWindowMessages(), -1);
    // A thread destroyed while still joinable ends the whole program.
    close.join();
}

}  // namespace
