// What the platform's events become on their way to the game: the commands the runner sees, which a
// recording writes down.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "EventPump.h"
#include "InputCommandRunner.h"
#include "System/KeyShortcut.h"
#include "core/Behaviour.h"
#include "core/Engine.h"
#include "render/Window.h"
#include "ui/Button.h"
#include "ui/GamepadState.h"
#include "ui/KeyboardState.h"
#include "ui/PointerRouter.h"

namespace {

// The event starts zeroed, so its mouse id is 0, an ordinary mouse and not SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives touch positions as fractions of the window, 0 to 1, not in pixels as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A nonzero repeat marks the key-downs SDL sends while a key stays held.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// The raw range is lopsided, -32768 to 32767. Dividing by 32767 alone would take the lowest value
// slightly below -1, so the test that sends it expects exactly -1.
SDL_Event Axis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// The state field stays zero for a press as well as a release, so only the event type tells them
// apart.
SDL_Event Button(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    return e;
}

SDL_Event Window(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = windowEvent;
    return e;
}

// Real SDL events go through the real pump and runner, and a watcher writes down the text of each
// command in the order it passes. Members are destroyed in reverse order, so the pump goes before
// the runner and window it refers to.
class EventPumpInputTest : public ::testing::Test {
protected:
    EventPumpInputTest() {
        // SDL has one event queue for the whole process; events left by an earlier test would
        // otherwise be polled here and show up in seen.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        runner.Watch([this](const app::InputCommand& c) { seen.push_back(c.Text()); });
    }
    // Key and gamepad states are static and outlive the fixture. The first test, for one, never
    // releases several buttons, which would still count as held in the next.
    ~EventPumpInputTest() override {
        cv::KeyboardState::Clear();
        cv::GamepadState::Clear();
    }
    // Queues the whole batch before one poll, so the events are handled together as if they came
    // within a single frame. The loop copies each event because SDL_PushEvent takes a non-const
    // pointer. The result is Poll's: false once a quit is read.
    bool Pump(const std::vector<SDL_Event>& events) {
        for (SDL_Event e : events) SDL_PushEvent(&e);
        return pump.Poll();
    }

    // The small size keeps touch sums easy to check: a finger at 0.5, 0.25 lands at 0.5 * 64 = 32
    // and 0.25 * 36 = 9.
    std::unique_ptr<cv::Window> window = cv::Window::CreateHeadless(64, 36);
    cv::PointerRouter pointers;
    cv::Engine engine;
    app::InputCommandRunner runner{engine, pointers, [](const std::string&) {}};
    app::EventPump pump{runner, *window};
    std::vector<std::string> seen;
};

TEST_F(EventPumpInputTest, EachEventBecomesTheCommandThatReachesTheGame) {
    ASSERT_TRUE(window);
    EXPECT_TRUE(Pump({
        Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
        Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 11, 21),  // only the left button points
        Motion(12, 22),
        Motion(13, 23, SDL_TOUCH_MOUSEID),  // a finger's copy as a mouse: the finger itself counts
        Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 14, 24),
        Finger(SDL_FINGERDOWN, 4, 0.5f, 0.25f),
        Finger(SDL_FINGERMOTION, 4, 0.75f, 0.5f),
        Finger(SDL_FINGERUP, 4, 1.0f, 1.0f),
        Key(SDL_KEYDOWN, SDLK_LSHIFT),
        Key(SDL_KEYDOWN, SDLK_LSHIFT, 1),  // a held key's repeat changes nothing
        Key(SDL_KEYUP, SDLK_LSHIFT),
        Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768),  // a hair past a full pull
        Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767),
        Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A),
        Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A),
        Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X),
        Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_LEFTSTICK),  // a button no screen uses
        Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
        Window(SDL_WINDOWEVENT_FOCUS_LOST),
        Window(SDL_WINDOWEVENT_FOCUS_GAINED),
    }));
    // Twenty events make seventeen commands. Four vanish: the right button, the finger's mouse
    // copy, the key repeat and the stick click. X adds one by becoming both E and R.
    const std::vector<std::string> expected = {
        "pointer down 0 10 20",
        "pointer move 0 12 22",
        "pointer up 0 14 24",
        "pointer down 5 32 9",  // finger ids step past the mouse's; places in drawable pixels
        "pointer move 5 48 18",
        "pointer up 5 64 36",
        "key Left Shift down",
        "key Left Shift up",
        "axis LeftY -1",
        "axis TriggerRight 1",
        "key Return down pad",  // a gamepad button arrives as its key, so a recording replays it as one
        "key Return up pad",
        "key E down pad",  // X opens the shop at the console and refills in battle
        "key R down pad",
        "key Left down pad",
        "pause on",
        "pause off",
    };
    // Comparing the whole list also catches an extra command or a changed order.
    EXPECT_EQ(seen, expected);
    EXPECT_FLOAT_EQ(cv::GamepadState::Axis(cv::GamepadAxis::LeftY), -1.0f) << "the commands were carried out";
}

class PressCounter : public cv::Behaviour {
public:
    void Count() { ++presses; }
    int presses = 0;
};

TEST_F(EventPumpInputTest, GamepadButtonsPressWhatTheirKeysPress) {
    ASSERT_TRUE(window);
    // Builds one object whose button is worked by the given key's shortcut and counts its clicks.
    // The returned pointer owns nothing; the object belongs to the engine, which outlives the test
    // body.
    const auto bind = [&](const char* key) {
        cv::SceneObject& o = engine.CreateObject(key);
        PressCounter& counter = o.AddComponent<PressCounter>();
        cv::Button& button = o.AddComponent<cv::Button>();
        button.OnClick().Add(&counter, &PressCounter::Count);
        auto& shortcut = o.AddComponent<System::KeyShortcut>();
        shortcut.key = key;
        shortcut.buttons = {&button};
        return &counter;
    };
    const PressCounter* confirm = bind("Return");
    const PressCounter* back = bind("Escape");
    engine.Frame(1.0f / 60.0f);
    struct Case {
        Uint8 button;
        // The counts run on from case to case: A gives 1 and 0, B then 1 and 1, Start 1 and 2. B
        // and Start thus both act as Escape, and a press reaching the wrong button would show as
        // well.
        int confirms, backs;  // presses so far
    };
    for (const Case& c : {Case{SDL_CONTROLLER_BUTTON_A, 1, 0}, Case{SDL_CONTROLLER_BUTTON_B, 1, 1},
                          Case{SDL_CONTROLLER_BUTTON_START, 1, 2}}) {
        // A quick press: down and up before the frame runs.
        Pump({Button(SDL_CONTROLLERBUTTONDOWN, c.button), Button(SDL_CONTROLLERBUTTONUP, c.button)});
        // The key is already up again when this frame runs, so the shortcut must still notice the
        // press, and count it once.
        engine.Frame(1.0f / 60.0f);
        EXPECT_EQ(confirm->presses, c.confirms) << "button " << int(c.button);
        EXPECT_EQ(back->presses, c.backs) << "button " << int(c.button);
    }
}

// A phone's back key goes back wherever Esc does: it reaches the game, and a recording, as Esc.
TEST_F(EventPumpInputTest, APhonesBackKeyIsEsc) {
    ASSERT_TRUE(window);
    // Three events give two commands, since the repeat in the middle is dropped as for any other
    // key.
    EXPECT_TRUE(Pump({Key(SDL_KEYDOWN, SDLK_AC_BACK), Key(SDL_KEYDOWN, SDLK_AC_BACK, 1), Key(SDL_KEYUP, SDLK_AC_BACK)}));
    EXPECT_EQ(seen, (std::vector<std::string>{"key Escape down", "key Escape up"}));
}

TEST_F(EventPumpInputTest, WithoutLiveInputOnlyQuittingIsHeard) {
    ASSERT_TRUE(window);
    pump.SetLiveInput(false);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Quit comes last in the queue, so the click and the key are read before it; an empty seen
    // then means they were ignored, not left unread.
    EXPECT_FALSE(Pump({Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), Key(SDL_KEYDOWN, SDLK_a), quit}));
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(cv::KeyboardState::IsDown("A"));
}

}  // namespace
