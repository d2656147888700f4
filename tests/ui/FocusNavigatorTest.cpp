// A player with only a keyboard or a gamepad walks a panel's controls with the arrows and presses
// with Return; a pointer player never sees the focus.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTest.h"
#include "core/Behaviour.h"
#include "support/KeyTaps.h"
#include "ui/Button.h"
#include "ui/FocusNavigator.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

namespace cv::test {
namespace {

class Clicks : public Behaviour {
public:
    void Count() { ++count; }
    int count = 0;
};

/// A panel on the canvas with a navigator, and controls on it placed by their centres (y up).
class FocusNavigatorTest : public UiTest {
protected:
    FocusNavigatorTest() {
        panel = &Panel("panel", {}, {1600.0f, 1000.0f});
        navigator = &panel->AddComponent<FocusNavigator>();
        navigator->framePicture = "sprites/ui/selection_frame.svg";
        clicks = &engine.CreateObject("clicks").AddComponent<Clicks>();
    }
    ~FocusNavigatorTest() override { KeyboardState::Clear(); }

    Button& AddButton(const std::string& name, Vec2 at, SceneObject* parent = nullptr) {
        SceneObject& o = Panel(name, at, {200.0f, 100.0f}, parent ? parent : panel);
        auto& button = o.AddComponent<Button>();
        button.OnClick().Add(clicks, &Clicks::Count);
        return button;
    }
    void Keys(const std::string& keys) {
        TapKeys(keys, [this] { Step(); });
    }
    std::string FocusedName() const {
        const Selectable* focused = navigator->Focused();
        return focused ? focused->Owner().Name() : "nothing";
    }

    SceneObject* panel = nullptr;
    FocusNavigator* navigator = nullptr;
    Clicks* clicks = nullptr;
};

struct Walk {
    const char* what;
    const char* keys;
    const char* focused;
};
void PrintTo(const Walk& w, std::ostream* os) { *os << w.what; }

class FocusWalkTest : public FocusNavigatorTest, public ::testing::WithParamInterface<Walk> {};

// Two rows of two, a button a little above the bottom row's middle, and one hidden and one
// switched-off button straight under the top-left one.
TEST_P(FocusWalkTest, ArrowsMoveToTheNearestControlOnScreenInTheirDirection) {
    AddButton("A", {-300.0f, 300.0f});
    AddButton("B", {300.0f, 300.0f});
    AddButton("C", {-300.0f, -300.0f});
    AddButton("D", {300.0f, -300.0f});
    AddButton("E", {0.0f, -200.0f});
    AddButton("Hidden", {-300.0f, 150.0f}).Owner().SetActive(false);
    AddButton("Off", {-300.0f, 0.0f}).SetInteractable(false);
    Step();
    Keys(GetParam().keys);
    EXPECT_EQ(FocusedName(), GetParam().focused) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Walks, FocusWalkTest,
    ::testing::Values(Walk{"nothing is focused before an arrow", "", "nothing"},
                      Walk{"the first arrow only shows the top-left control", "Down", "A"},
                      Walk{"right along the top row", "Down Right", "B"},
                      Walk{"down the column, past hidden and switched-off ones", "Down Down", "C"},
                      Walk{"a near one a little off the line beats a far one on it", "Down Down Right", "E"},
                      Walk{"on from there", "Down Down Right Right", "D"},
                      Walk{"round and back", "Down Right Down Left Left", "C"},
                      Walk{"an arrow with nothing that way keeps the focus", "Down Left Up", "A"}));

TEST_F(FocusNavigatorTest, ReturnPressesTheFocusedButtonOnlyOnceFocusShows) {
    AddButton("A", {0.0f, 0.0f});
    Step();
    Keys("Return");
    EXPECT_EQ(clicks->count, 0) << "Return without a focus is left to the shortcuts";
    EXPECT_FALSE(FocusNavigator::Handles("Return"));
    Keys("Down Return");
    EXPECT_EQ(clicks->count, 1);
    EXPECT_TRUE(FocusNavigator::Handles("return"));
}

TEST_F(FocusNavigatorTest, ReturnFlipsTheFocusedToggle) {
    SceneObject& o = Panel("toggle", {}, {200.0f, 100.0f}, panel);
    auto& toggle = o.AddComponent<Toggle>();
    Step();
    Keys("Up Return");
    EXPECT_TRUE(toggle.IsOn());
    Keys("Return");
    EXPECT_FALSE(toggle.IsOn());
}

/// Snaps its slider to the nearest of 0, 0.5 and 1 on every change, as a slider over a few choices does.
class ThreeStops : public Behaviour {
public:
    void Snap(float value) { slider->SetValueWithoutNotify(std::round(value * 2.0f) / 2.0f); }
    Slider* slider = nullptr;
};

struct Slide {
    const char* what;
    bool wholeNumbers;
    float max;
    bool threeStops;
    const char* keys;
    float value;
};
void PrintTo(const Slide& s, std::ostream* os) { *os << s.what; }

class FocusSlideTest : public FocusNavigatorTest, public ::testing::WithParamInterface<Slide> {};

// The slider on top, a button under it; the slider starts at 1 (at 0.5 between three stops).
TEST_P(FocusSlideTest, LeftAndRightStepAFocusedSlider) {
    const Slide& s = GetParam();
    SceneObject& o = Panel("slider", {0.0f, 200.0f}, {600.0f, 100.0f}, panel);
    auto& slider = o.AddComponent<Slider>();
    slider.SetWholeNumbers(s.wholeNumbers);
    slider.SetRange(0.0f, s.max);
    slider.SetValue(s.threeStops ? 0.5f : 1.0f);
    if (s.threeStops) {
        auto& stops = o.AddComponent<ThreeStops>();
        stops.slider = &slider;
        slider.OnValueChanged().Add(&stops, &ThreeStops::Snap);
    }
    AddButton("under", {0.0f, -200.0f});
    Step();
    Keys(s.keys);
    EXPECT_FLOAT_EQ(slider.Value(), s.value) << s.what;
    EXPECT_EQ(FocusedName(), "slider") << s.what;
}

INSTANTIATE_TEST_SUITE_P(
    Slides, FocusSlideTest,
    ::testing::Values(Slide{"right moves to the next whole number", true, 3.0f, false, "Down Right", 2.0f},
                      Slide{"left moves to the one before", true, 3.0f, false, "Down Left", 0.0f},
                      Slide{"it stops at its end", true, 3.0f, false, "Down Right Right Right Right", 3.0f},
                      Slide{"a free slider crosses its range in ten steps", false, 10.0f, false, "Down Right Right", 3.0f},
                      Slide{"a slider that snaps to stops reaches the next one", false, 1.0f, true, "Down Right", 1.0f},
                      Slide{"and the one before", false, 1.0f, true, "Down Left", 0.0f},
                      Slide{"up and down still move the focus", true, 3.0f, false, "Down Down Up", 1.0f}));

TEST_F(FocusNavigatorTest, TheFrameShowsOnlyOverTheFocusedControl) {
    Button& a = AddButton("A", {0.0f, 200.0f});
    Button& b = AddButton("B", {0.0f, -200.0f});
    Step();
    EXPECT_EQ(engine.FindByName("FocusFrame"), nullptr) << "a pointer player sees nothing new";
    Keys("Down");
    SceneObject* frame = engine.FindByName("FocusFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Parent(), &a.Owner());
    Keys("Down");
    EXPECT_EQ(frame->Parent(), &b.Owner());
    EXPECT_TRUE(frame->ActiveInHierarchy());
    navigator->SetEnabled(false);
    EXPECT_FALSE(frame->ActiveInHierarchy());
}

// A panel shown over another takes the keys, and its focus never goes to what lies behind it.
TEST_F(FocusNavigatorTest, OnlyThePanelShownLastSteers) {
    AddButton("behind", {0.0f, 0.0f});
    SceneObject& over = Panel("over", {}, {600.0f, 400.0f});
    auto& front = over.AddComponent<FocusNavigator>();
    AddButton("front", {0.0f, 300.0f}, &over);
    Step();
    Keys("Down Down Up Left Right Return");
    ASSERT_NE(front.Focused(), nullptr);
    EXPECT_EQ(front.Focused()->Owner().Name(), "front");
    EXPECT_EQ(navigator->Focused(), nullptr);
    EXPECT_EQ(clicks->count, 1);

    over.SetActive(false);  // closed: the panel behind steers again
    Keys("Down Return");
    EXPECT_EQ(FocusedName(), "behind");
    EXPECT_EQ(clicks->count, 2);
}

// A navigator on a panel inside the navigated one keeps its controls to itself.
TEST_F(FocusNavigatorTest, ControlsUnderANestedNavigatorAreNotCandidates) {
    AddButton("outer", {0.0f, 300.0f});
    SceneObject& inner = Panel("inner", {0.0f, -200.0f}, {600.0f, 400.0f}, panel);
    inner.AddComponent<FocusNavigator>().SetEnabled(false);
    AddButton("nested", {0.0f, 0.0f}, &inner);
    Step();
    Keys("Down Down Down");
    EXPECT_EQ(FocusedName(), "outer");
}

}  // namespace
}  // namespace cv::test
