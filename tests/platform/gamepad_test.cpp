/*
 * Plugs virtual SDL controllers into the platform layer and checks which game key codes then read
 * as held. A test plugs a pad with PlugPad, changes its buttons or axes, calls
 * ProcessWindowMessages, and only then reads IsKeyDown or OpenGamepadCount. The pads live in the
 * fixture's vector, so each stays plugged until a test unplugs it or TearDown clears the vector.
 * One fixture plugs its pad ahead of the platform's start, the others during play.
 */
#include <SDL.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "testing/probes/testing_probes.h"
#include "tests/platform/platform_test_fixture.h"

namespace {

constexpr int kAllCodes[] = {kKeyEscape, kKeyEnter, kKeyUp, kKeyLeft, kKeyRight, kKeyDown};

// A pad made by SDL itself, laid out like a standard controller: joystick button i is
// controller button i and axis i is controller axis i.
class VirtualPad {
public:
    VirtualPad() {
        // Attaching gives a device index, which shifts as devices come and go, or a negative
        // number on failure. The instance id stays with this pad, so that is what Unplug searches
        // by.
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index >= 0) {
            id_ = SDL_JoystickGetDeviceInstanceID(index);
            joystick_ = SDL_JoystickOpen(index);
        }
    }

    ~VirtualPad() { Unplug(); }

    bool Plugged() const { return joystick_ != nullptr; }

    void SetButton(SDL_GameControllerButton button, bool pressed) {
        // SDL applies a virtual change at its next joystick update, so a test has to call
        // ProcessWindowMessages before it looks for the effect.
        SDL_JoystickSetVirtualButton(joystick_, button, pressed ? SDL_PRESSED : SDL_RELEASED);
    }

    void SetAxis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
    }

    // Closes the handle, then looks the device up by instance id, because its index may have moved
    // since the attach. A second call returns at once on the null handle, so the destructor may
    // follow an explicit Unplug.
    void Unplug() {
        if (joystick_ == nullptr) {
            return;
        }
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id_) {
                SDL_JoystickDetachVirtual(index);
                return;
            }
        }
    }

private:
    SDL_JoystickID id_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// The test holds SDL's joystick subsystem itself, so that its pads outlive the
// platform's start and shut-down in either order.
class GamepadTest : public PlatformTest {
protected:
    void SetUp() override {
        // SDL counts the starts of a subsystem; this one is paired with the quit in TearDown.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        PlatformTest::SetUp();
    }

    void TearDown() override {
        // Pads go first: detaching them needs the joystick subsystem still running.
        pads_.clear();
        PlatformTest::TearDown();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    // The returned reference stays good while more pads are plugged, since the vector moves its
    // pointers and not the pads.
    VirtualPad& PlugPad() {
        pads_.push_back(std::make_unique<VirtualPad>());
        EXPECT_TRUE(pads_.back()->Plugged()) << SDL_GetError();
        return *pads_.back();
    }

    // Checks both ways: listed codes must read 1 and the rest of kAllCodes 0, so an empty list
    // means nothing is held.
    void ExpectHeldCodes(std::initializer_list<int> held) {
        for (int code : kAllCodes) {
            const bool expected = std::find(held.begin(), held.end(), code) != held.end();
            EXPECT_EQ(IsKeyDown(code), expected ? 1 : 0) << "code " << code;
        }
    }

    std::vector<std::unique_ptr<VirtualPad>> pads_;
};

struct ControlCase {
    const char* name;
    int keyCode;
    // Decides whether control is cast to a button or to an axis.
    bool isButton;
    int control;
    // Read for axes alone; a button is simply pressed or released.
    Sint16 pushed;
};

void PrintTo(const ControlCase& c, std::ostream* out) {
    *out << c.name;
}

// Up and left are negative on SDL's axes. The vertical rows go to both ends of the 16-bit range,
// the horizontal ones only part of the way, and two different buttons share kKeyEnter.
const ControlCase kControls[] = {
    {"d-pad up", kKeyUp, true, SDL_CONTROLLER_BUTTON_DPAD_UP, 1},
    {"d-pad down", kKeyDown, true, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1},
    {"d-pad left", kKeyLeft, true, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1},
    {"d-pad right", kKeyRight, true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1},
    {"south button", kKeyEnter, true, SDL_CONTROLLER_BUTTON_A, 1},
    {"start", kKeyEnter, true, SDL_CONTROLLER_BUTTON_START, 1},
    {"stick up", kKeyUp, false, SDL_CONTROLLER_AXIS_LEFTY, -32768},
    {"stick down", kKeyDown, false, SDL_CONTROLLER_AXIS_LEFTY, 32767},
    {"stick left", kKeyLeft, false, SDL_CONTROLLER_AXIS_LEFTX, -20000},
    {"stick right", kKeyRight, false, SDL_CONTROLLER_AXIS_LEFTX, 20000},
};

class PadControlTest : public GamepadTest, public testing::WithParamInterface<ControlCase> {
protected:
    void Apply(VirtualPad& pad, bool pushed) {
        const ControlCase c = GetParam();
        if (c.isButton) {
            pad.SetButton(static_cast<SDL_GameControllerButton>(c.control), pushed);
        } else {
            pad.SetAxis(static_cast<SDL_GameControllerAxis>(c.control), pushed ? c.pushed : 0);
        }
    }
};

TEST_P(PadControlTest, PadPluggedInDuringPlayHoldsItsKeyCode) {
    const ControlCase c = GetParam();
    VirtualPad& pad = PlugPad();
    ASSERT_EQ(ProcessWindowMessages(), 0);
    EXPECT_EQ(OpenGamepadCount(), 1);

    Apply(pad, true);
    ASSERT_EQ(ProcessWindowMessages(), 0);
    ExpectHeldCodes({c.keyCode});
    // A second frame without new input: the code has to stay held by state, not just in the frame
    // of the press.
    PresentScreen();
    ASSERT_EQ(ProcessWindowMessages(), 0);
    ExpectHeldCodes({c.keyCode});

    Apply(pad, false);
    ASSERT_EQ(ProcessWindowMessages(), 0);
    ExpectHeldCodes({});
}

INSTANTIATE_TEST_SUITE_P(Controls, PadControlTest, testing::ValuesIn(kControls));

TEST_F(GamepadTest, OtherButtonsAndSticksNeitherActNorQuit) {
    VirtualPad& pad = PlugPad();
    ProcessWindowMessages();
    for (SDL_GameControllerButton button :
         {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
          SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_GUIDE, SDL_CONTROLLER_BUTTON_LEFTSTICK,
          SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
          SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_MISC1}) {
        pad.SetButton(button, true);
    }
    for (SDL_GameControllerAxis axis :
         {SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT,
          SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
        pad.SetAxis(axis, 32767);
    }
    // Nothing is let go between frames, so a control that acted late would still show. kKeyEscape
    // is among the codes checked, so Back must not act as Escape.
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_EQ(ProcessWindowMessages(), 0) << frame;
        ExpectHeldCodes({});
    }
}

TEST_F(GamepadTest, TheStickActsOutsideItsDeadZoneAndLetsGoWithAMargin) {
    struct Step {
        Sint16 value;
        bool leftHeld;
        bool rightHeld;
    };
    // The steps build on each other. From rest 7900 holds nothing and 9000 holds right; after that
    // 7000 keeps it and 5000 lets go, so the point of release lies below the point of press. The
    // last step jumps from one end to the other and must swap sides within one call.
    const Step steps[] = {
        {5000, false, false}, {7900, false, false},  {9000, false, true},  {7000, false, true},
        {5000, false, false}, {-9000, true, false},  {-7000, true, false}, {0, false, false},
        {32767, false, true}, {-32768, true, false},
    };
    VirtualPad& pad = PlugPad();
    ProcessWindowMessages();
    for (const Step& step : steps) {
        pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, step.value);
        ProcessWindowMessages();
        EXPECT_EQ(IsKeyDown(kKeyLeft), step.leftHeld ? 1 : 0) << step.value;
        EXPECT_EQ(IsKeyDown(kKeyRight), step.rightHeld ? 1 : 0) << step.value;
    }
}

TEST_F(GamepadTest, KeyAndPadHoldTheSameCodeUntilBothLetGo) {
    VirtualPad& pad = PlugPad();
    ProcessWindowMessages();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.scancode = SDL_SCANCODE_RIGHT;
    // SDL copies the event into its queue, so the same struct can be changed and pushed again for
    // the release.
    SDL_PushEvent(&key);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    ProcessWindowMessages();
    EXPECT_EQ(IsKeyDown(kKeyRight), 1);

    // The pad lets go first; the keyboard's hold on the same code must survive that.
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
    ProcessWindowMessages();
    EXPECT_EQ(IsKeyDown(kKeyRight), 1);

    key.type = SDL_KEYUP;
    key.key.state = SDL_RELEASED;
    SDL_PushEvent(&key);
    ProcessWindowMessages();
    EXPECT_EQ(IsKeyDown(kKeyRight), 0);
}

TEST_F(GamepadTest, UnpluggingLetsGoAndAnotherPadCarriesOn) {
    VirtualPad& first = PlugPad();
    VirtualPad& second = PlugPad();
    ProcessWindowMessages();
    EXPECT_EQ(OpenGamepadCount(), 2);
    first.SetButton(SDL_CONTROLLER_BUTTON_A, true);
    second.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    ProcessWindowMessages();
    ExpectHeldCodes({kKeyEnter, kKeyLeft});

    // The first pad leaves with its button still down and no release set, so Enter must be dropped
    // along with the pad, while left stays with the second one.
    first.Unplug();
    ASSERT_EQ(ProcessWindowMessages(), 0);
    EXPECT_EQ(OpenGamepadCount(), 1);
    ExpectHeldCodes({kKeyLeft});

    VirtualPad& third = PlugPad();
    ProcessWindowMessages();
    third.SetButton(SDL_CONTROLLER_BUTTON_START, true);
    ProcessWindowMessages();
    ExpectHeldCodes({kKeyEnter, kKeyLeft});
}

class PadPluggedBeforeStartTest : public GamepadTest {
protected:
    // Repeats the first step of GamepadTest::SetUp instead of calling it, because the pad must be
    // attached between the joystick start and the platform's. The inherited TearDown still
    // matches.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        PlugPad();
        PlatformTest::SetUp();
    }
};

// A pad present at the start could be met both in a scan of the devices and through SDL's added
// event; a count of 1 shows it was opened once.
TEST_F(PadPluggedBeforeStartTest, IsOpenedOnceAndWorks) {
    ASSERT_EQ(ProcessWindowMessages(), 0);
    EXPECT_EQ(OpenGamepadCount(), 1);
    pads_.front()->SetButton(SDL_CONTROLLER_BUTTON_A, true);
    ProcessWindowMessages();
    ExpectHeldCodes({kKeyEnter});
}

}  // namespace
