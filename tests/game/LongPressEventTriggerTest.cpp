/*
 * Checks a hold-to-repeat control by applying pointer actions at exact frames and counting how
 * often it fires. Each case lists its actions with the frame they precede; the test applies those
 * that are due, steps one frame and finally compares the count. The repeat clock runs whether or
 * not the control is pressed, so a press counts only if it is held during a tick frame.
 */
#include <string>
#include <vector>

#include "System/LongPressEventTrigger.h"
#include "core/SceneObject.h"
#include "support/EngineTest.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/PointerRouter.h"
#include "ui/RectLayout.h"

namespace {

using cv::Vec2;
using System::LongPressEventTrigger;

/// Counts what a control fires.
class Presses : public cv::Behaviour {
public:
    void Count() { ++count; }
    int count = 0;
};

// A finger leaves the control when it is lifted; the mouse stays over it.
enum class Act { Down, Up, MouseDown, MouseUp, Leave, Hide, Show };
struct Action {
    // Actions must be sorted by this number and start at 1, as the loop waits for an exact match:
    // an entry out of order would block all that follow it.
    int beforeFrame;  // applied before this frame (frames from 1)
    Act act;
};
struct HoldCase {
    const char* name;
    std::vector<Action> actions;
    int frames;
    int fired;
};

/// A hold-to-repeat control in the middle of a 1920x1080 canvas, pressed through the pointer router.
/// Frames are 1/60 s, so the default 0.062 s tact ticks every fourth frame: frames 4, 8, 12, ...
class LongPressTest : public cv::test::EngineTest, public ::testing::WithParamInterface<HoldCase> {
protected:
    LongPressTest() {
        cv::SceneObject& canvas = engine.CreateObject("Canvas");
        canvas.AddComponent<cv::Canvas>();
        control = &engine.CreateObject("TurnLeft", &canvas);
        control->AddComponent<cv::RectLayout>().SetSizeDelta({200, 200});
        control->AddComponent<cv::Image>();
        trigger = &control->AddComponent<LongPressEventTrigger>();
        trigger->onLongPress.Add(&presses, &Presses::Count);
    }

    void Apply(Act act) {
        switch (act) {
            case Act::Down: router.PointerDown(Finger, OnControl); break;
            case Act::Up: router.PointerUp(Finger, OnControl); break;
            case Act::MouseDown: router.PointerDown(cv::PointerRouter::MouseId, OnControl); break;
            case Act::MouseUp: router.PointerUp(cv::PointerRouter::MouseId, OnControl); break;
            case Act::Leave: router.PointerMove(Finger, OffControl); break;
            case Act::Hide: control->SetActive(false); break;
            case Act::Show: control->SetActive(true); break;
        }
    }

    static constexpr int64_t Finger = 3;
    static constexpr Vec2 OnControl{960, 540};
    static constexpr Vec2 OffControl{100, 100};
    // Initialised before the constructor body, which registers this object with the trigger.
    Presses& presses = engine.CreateObject("Presses").AddComponent<Presses>();
    cv::PointerRouter router;
    cv::SceneObject* control = nullptr;
    LongPressEventTrigger* trigger = nullptr;
};

TEST_P(LongPressTest, FiresOncePerTickWhileHeld) {
    const HoldCase& c = GetParam();
    std::size_t next = 0;
    for (int frame = 1; frame <= c.frames; ++frame) {
        for (; next < c.actions.size() && c.actions[next].beforeFrame == frame; ++next) Apply(c.actions[next].act);
        Step();
    }
    EXPECT_EQ(presses.count, c.fired);
}

// An action applies before its frame: down at 3 and up at 5 holds frames 3 and 4 and catches tick
// 4, while 5 to 8 holds 5 to 7 and catches none. Showing the control again does not resume the
// hold; the new press before frame 21 adds ticks 24 to 60, which are 10.
INSTANTIATE_TEST_SUITE_P(
    Holds, LongPressTest,
    ::testing::Values(HoldCase{"Untouched", {}, 60, 0},
                      HoldCase{"TapBetweenTwoTicks", {{1, Act::Down}, {3, Act::Up}}, 60, 0},
                      HoldCase{"HeldAcrossOneTick", {{3, Act::Down}, {5, Act::Up}}, 60, 1},
                      HoldCase{"MouseClickBetweenTwoTicks", {{5, Act::MouseDown}, {8, Act::MouseUp}}, 60, 0},
                      HoldCase{"MouseHeldAcrossTwoTicks", {{5, Act::MouseDown}, {13, Act::MouseUp}}, 60, 2},
                      HoldCase{"HeldForASecond", {{1, Act::Down}}, 60, 15},
                      HoldCase{"FingerSlidesOff", {{1, Act::Down}, {6, Act::Leave}}, 60, 1},
                      HoldCase{"HiddenWhileHeld", {{1, Act::Down}, {6, Act::Hide}, {20, Act::Show}}, 60, 1},
                      HoldCase{"PressedAgainAfterShowing", {{1, Act::Down}, {6, Act::Hide}, {20, Act::Show},
                                                            {21, Act::Down}}, 60, 1 + 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LongPressTest, ALowerTactRepeatsMoreOften) {
    // Two frames last 0.033 s, just over the new tact, so ticks 6 to 60 add 28 to the one at frame
    // 4.
    trigger->tact = 0.03f;  // the tick already waiting keeps the old wait: frames 4, 6, 8, ..., 60
    router.PointerDown(Finger, OnControl);
    Step(60);
    EXPECT_EQ(presses.count, 29);
}

}  // namespace
