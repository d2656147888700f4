/*
 * Checks how presses, moves and releases reach elements: which one under the point takes them,
 * which hooks follow in what order, and what a failing listener does to the rest. The fixture
 * overlaps two buttons, each with its own click counter, and drives the router with pointer ids,
 * so several fingers can be down at once. A click needs press and release on the same element.
 * Errors thrown by listeners are expected in the log and must not escape from the router call.
 */
#include <functional>
#include <stdexcept>

#include "UiTest.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Joystick.h"

namespace cv {
namespace {

using test::UiTest;

/// Counts the clicks of buttons it listens to.
class ClickCounter : public Behaviour {
public:
    void Count() { ++clicks; }
    void Fail() { throw std::runtime_error("boom"); }
    // The test that uses this leaves partner empty, so the call goes through an empty handle and
    // fails inside the listener.
    void CountForPartner() { partner->Count(); }
    int clicks = 0;
    Ref<ClickCounter> partner;
};

/// Writes every pointer hook it receives into a journal.
class PointerJournal : public Behaviour, public IPointerHandler {
public:
    // The journal is borrowed, so it has to outlive this component.
    explicit PointerJournal(std::vector<std::string>* journal) : journal_(journal) {}
    void OnPointerDown(const PointerEvent&) override { journal_->push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { journal_->push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { journal_->push_back("click"); }
    void OnPointerEnter(const PointerEvent&) override { journal_->push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { journal_->push_back("exit"); }

private:
    std::vector<std::string>* journal_;
};

class PointerRoutingTest : public UiTest {
protected:
    // Runs after the member initialisers below, so the counters exist and both button pointers are
    // still null on the first Build.
    PointerRoutingTest() { Build(); }

    // The listener sits on the counter's own object, so the counters outlive the buttons that
    // Build destroys.
    Button& MakeButton(const std::string& name, Vec2 position, ClickCounter& counter) {
        Button& b = Panel(name, position, {200, 100}).AddComponent<Button>();
        b.OnClick().Add(&counter, &ClickCounter::Count);
        return b;
    }
    void Tap(int64_t id, Vec2 at) {
        router.PointerDown(id, at);
        router.PointerUp(id, at);
    }

    /// Two buttons where the later sibling draws over the earlier one; they overlap by half.
    void Build() {
        // The old pair goes first, since a test case may have left its buttons disabled, hidden or
        // in a group.
        if (bottom) engine.Destroy(bottom->Owner());
        if (top) engine.Destroy(top->Owner());
        bottom = &MakeButton("bottom", {0, 0}, bottomClicks);
        top = &MakeButton("top", {100, 0}, topClicks);
        // Zeroed so that the expected counts of each case start from nothing.
        bottomClicks.clicks = topClicks.clicks = 0;
    }

    ClickCounter& bottomClicks = engine.CreateObject("bottom clicks").AddComponent<ClickCounter>();
    ClickCounter& topClicks = engine.CreateObject("top clicks").AddComponent<ClickCounter>();
    Button* bottom = nullptr;
    Button* top = nullptr;
    // The bottom button spans x 860 to 1060 and the top one 960 to 1160, both y 490 to 590. So x
    // 1020 hits both and 900 only the bottom one.
    const Vec2 overlap{1020, 540};     // screen pixels: inside both
    const Vec2 bottomOnly{900, 540};   // inside the bottom button only
    const Vec2 nowhere{100, 100};
};

TEST_F(PointerRoutingTest, ClickLandsOnTheTopmostElementOnly) {
    Tap(PointerRouter::MouseId, overlap);
    EXPECT_EQ(topClicks.clicks, 1);
    EXPECT_EQ(bottomClicks.clicks, 0);
    Tap(PointerRouter::MouseId, bottomOnly);
    EXPECT_EQ(bottomClicks.clicks, 1);
    EXPECT_EQ(topClicks.clicks, 1);
}

TEST_F(PointerRoutingTest, ReleasingOverAnotherElementIsNoClick) {
    router.PointerDown(7, bottomOnly);
    router.PointerMove(7, overlap);
    // The press went to the bottom button and the release to the top one, so neither has the pair
    // a click needs.
    router.PointerUp(7, overlap);
    EXPECT_EQ(bottomClicks.clicks, 0);
    EXPECT_EQ(topClicks.clicks, 0);
}

TEST_F(PointerRoutingTest, WhatTheTopElementAllowsDecidesTheClick) {
    struct Case {
        const char* name;
        std::function<void(Button&)> setUp;
        int topClicks;
        int bottomClicks;
    };
    // The numbers are the clicks of the top and the bottom button. A button that refuses
    // interaction is still hit and blocks the one below (0, 0). One that is hidden or takes no
    // raycasts is passed over, and the click lands below (0, 1).
    const Case cases[] = {
        {"plain button takes the click", [](Button&) {}, 1, 0},
        {"non-interactable button swallows the click", [](Button& b) { b.SetInteractable(false); }, 0, 0},
        {"switched-off button swallows the click", [](Button& b) { b.SetEnabled(false); }, 0, 0},
        {"group without interaction swallows the click",
         [](Button& b) { b.Owner().AddComponent<CanvasGroup>().SetInteractable(false); }, 0, 0},
        {"group without raycasts lets the click through",
         [](Button& b) { b.Owner().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }, 0, 1},
        {"image that is no raycast target lets the click through",
         [](Button& b) { b.GetComponent<Image>()->SetRaycastTarget(false); }, 0, 1},
        {"hidden element lets the click through", [](Button& b) { b.Owner().SetActive(false); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        c.setUp(*top);
        Tap(3, overlap);
        EXPECT_EQ(topClicks.clicks, c.topClicks);
        EXPECT_EQ(bottomClicks.clicks, c.bottomClicks);
    }
}

TEST_F(PointerRoutingTest, LeavingTheElementSendsExitAndNoClick) {
    // The journal sits on the button's own object, so both receive the same pointer hooks.
    top->Owner().AddComponent<PointerJournal>(&journal);
    router.PointerDown(9, overlap);
    router.PointerMove(9, overlap + Vec2{5, 0});
    router.PointerMove(9, nowhere);
    router.PointerUp(9, nowhere);
    // The small move inside adds no entry. Leaving sends "exit" while the finger is still down,
    // and the later "up" still goes to the pressed element although the release is elsewhere.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter", "down", "exit", "up"}));
    EXPECT_EQ(topClicks.clicks, 0);
    EXPECT_FALSE(top->IsPressed());
}

TEST_F(PointerRoutingTest, LiftedFingerLeavesButTheMouseStays) {
    top->Owner().AddComponent<PointerJournal>(&journal);
    Tap(4, overlap);
    // A lifted finger is no longer over anything, so "exit" follows the click; the mouse keeps
    // hovering after its release. "enter" comes before "down" even without a move first.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    journal.clear();
    Tap(PointerRouter::MouseId, overlap);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter", "down", "up", "click"}));
}

TEST_F(PointerRoutingTest, ThrowingHandlerIsLoggedAndInputGoesOn) {
    ClickCounter& failing = engine.CreateObject("failing").AddComponent<ClickCounter>();
    top->OnClick().Add(&failing, &ClickCounter::Fail);
    Tap(1, overlap);
    EXPECT_EQ(topClicks.clicks, 1);
    EXPECT_FALSE(errors.empty());
    // The same pointer id is used again, which shows that the failed click left no stuck press
    // behind.
    Tap(1, bottomOnly);
    EXPECT_EQ(bottomClicks.clicks, 1);
}

TEST_F(PointerRoutingTest, EmptyHandleInAClickIsLoggedWithTheListenerAndTheOthersAreTold) {
    ClickCounter& orphan = engine.CreateObject("orphan").AddComponent<ClickCounter>();
    // Removed and added again so that the failing listener comes first; the counted click then
    // proves that listeners after it are still called.
    top->OnClick().RemoveAll(&topClicks, &ClickCounter::Count);
    top->OnClick().Add(&orphan, &ClickCounter::CountForPartner);
    top->OnClick().Add(&topClicks, &ClickCounter::Count);
    Tap(1, overlap);
    EXPECT_EQ(topClicks.clicks, 1);
    ASSERT_EQ(errors.size(), 1u);
    // The log line has to name the object that holds the failing listener, here the orphan, as
    // well as the cause.
    EXPECT_NE(errors[0].find("'orphan'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("empty handle to"), std::string::npos) << errors[0];
}

TEST_F(PointerRoutingTest, PressedButtonDrawsTintedAndSmaller) {
    Draw();
    // The top button draws last, so its fill is the last one. It is copied because the next Draw
    // replaces the records.
    const RectF normal = renderer.fills.back().rect;
    router.PointerDown(2, overlap);
    Draw();
    const test::FakeRenderer::Fill pressed = renderer.fills.back();
    EXPECT_LT(pressed.rect.w, normal.w);
    EXPECT_FLOAT_EQ(pressed.rect.x + pressed.rect.w * 0.5f, normal.x + normal.w * 0.5f) << "shrinks about its centre";
    EXPECT_EQ(pressed.color, top->PressedTint());
    router.PointerUp(2, overlap);
    Draw();
    EXPECT_EQ(renderer.fills.back().rect.w, normal.w);
}

TEST_F(PointerRoutingTest, JoystickAndButtonWorkWithTwoFingersAtOnce) {
    SceneObject& base = Panel("joystick", {-600, -300}, {200, 200});
    // The base is centred at screen (360, 840) with a radius of 100 pixels, well away from both
    // buttons.
    Joystick& stick = base.AddComponent<Joystick>();
    const Vec2 centre = CentreOf(base);

    router.PointerDown(11, centre);
    router.PointerMove(11, centre + Vec2{100, 0});
    router.PointerDown(12, overlap);  // second finger holds the button meanwhile
    EXPECT_FLOAT_EQ(stick.Horizontal(), 1.0f);
    EXPECT_TRUE(top->IsPressed());

    router.PointerMove(12, overlap + Vec2{3, 0});
    // The pull is measured from the centre, not added to the last move: full right becomes full
    // up, with nothing left on the horizontal.
    router.PointerMove(11, centre + Vec2{0, -100});  // up the screen
    EXPECT_NEAR(stick.Vertical(), 1.0f, 1e-5f);
    EXPECT_NEAR(stick.Horizontal(), 0.0f, 1e-5f);

    // Released 3 pixels from the press but still on the button, so it counts as a click.
    router.PointerUp(12, overlap + Vec2{3, 0});
    EXPECT_EQ(topClicks.clicks, 1);
    EXPECT_TRUE(stick.IsHeld()) << "the button's finger does not release the joystick";
    EXPECT_NEAR(stick.Vertical(), 1.0f, 1e-5f);

    router.PointerDown(13, centre + Vec2{-50, 0});  // a third finger on the base is ignored
    // Had the third finger taken over, its place 50 pixels to the left would read as {-0.5, 0} and
    // the vertical pull would be gone.
    EXPECT_NEAR(stick.Vertical(), 1.0f, 1e-5f);
    router.PointerUp(11, centre + Vec2{0, -100});
    EXPECT_FALSE(stick.IsHeld());
    EXPECT_EQ(stick.Input(), Vec2{});
}

}  // namespace
}  // namespace cv
