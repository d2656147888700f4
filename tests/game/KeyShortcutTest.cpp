// Keys are read once a frame, but the player's hands are not that slow: a tap shorter than a frame
// must still press the button, once, and holding must still read as holding.
#include <gtest/gtest.h>

#include <ostream>

#include "System/KeyShortcut.h"
#include "core/Behaviour.h"
#include "support/EngineTest.h"
#include "ui/Button.h"
#include "ui/KeyboardState.h"

namespace {

using cv::KeyboardState;

// Sits as a component beside the button, so the click event gets an object and a member function
// to call. It only counts, which lets a test tell one press from two.
class PressCounter : public cv::Behaviour {
public:
    void Count() { ++presses; }
    int presses = 0;
};

// One script of key changes and frames. The number is the total of clicks expected after the whole
// script, not per tap.
struct Hands {
    const char* what;
    const char* play;  // 'd' the key goes down, 'u' it is let go, 'f' a frame runs
    int presses;
};
void PrintTo(const Hands& hands, std::ostream* os) { *os << hands.what; }

class KeyShortcutTest : public cv::test::EngineTest, public ::testing::WithParamInterface<Hands> {
protected:
    KeyShortcutTest() {
        // The keyboard state is static and outlives a test, so keys left by an earlier one are
        // dropped before the first frame and again in the destructor.
        KeyboardState::Clear();
        cv::SceneObject& accept = engine.CreateObject("Accept");
        counter = &accept.AddComponent<PressCounter>();
        cv::Button& button = accept.AddComponent<cv::Button>();
        button.OnClick().Add(counter, &PressCounter::Count);
        auto& shortcut = engine.CreateObject("ReturnKey").AddComponent<System::KeyShortcut>();
        shortcut.key = "Return";
        shortcut.buttons = {&button};
        Step();
    }
    ~KeyShortcutTest() override { KeyboardState::Clear(); }

    PressCounter* counter = nullptr;
};

TEST_P(KeyShortcutTest, PressesTheButtonOncePerPressHoweverShort) {
    for (const char* c = GetParam().play; *c; ++c) {
        // Key changes take no time here; only 'f' moves the game on. In "dudu" all four changes
        // therefore reach the same frame and give one press.
        if (*c == 'f') Step();
        else KeyboardState::SetKey("Return", *c == 'd');
    }
    // Frames after the script let a press made after the last 'f' arrive, and would expose one
    // that repeats.
    Step(3);
    EXPECT_EQ(counter->presses, GetParam().presses) << GetParam().what;
}

// In "dfffud" the first frame takes the first press. The release and new press both fall before
// the closing frames, which take the second, giving 2.
INSTANTIATE_TEST_SUITE_P(Hands, KeyShortcutTest,
                         ::testing::Values(Hands{"pressed and let go between two frames", "du", 1},
                                           Hands{"held over several frames", "dfffffu", 1},
                                           Hands{"tapped twice between the same two frames", "dudu", 1},
                                           Hands{"held, let go and pressed anew between two frames", "dfffud", 2},
                                           Hands{"two taps a frame apart", "dufdu", 2}));

using KeyboardHoldTest = cv::test::EngineTest;

TEST_F(KeyboardHoldTest, AHeldKeyReadsHeldUntilLetGoAndATapReadsDownForOneFrame) {
    KeyboardState::Clear();
    KeyboardState::SetKey("Space", true);
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        EXPECT_TRUE(KeyboardState::IsDown("Space")) << "frame " << frame;
    }
    KeyboardState::SetKey("Space", false);
    Step();
    EXPECT_FALSE(KeyboardState::IsDown("Space"));

    KeyboardState::SetKey("Space", true);
    // Both changes come before the next frame, so the key is already up when that frame reads it.
    KeyboardState::SetKey("Space", false);
    Step();
    EXPECT_TRUE(KeyboardState::IsDown("Space")) << "the frame after a tap sees it held";
    Step();
    EXPECT_FALSE(KeyboardState::IsDown("Space")) << "for that one frame only";
    KeyboardState::Clear();
}

}  // namespace
