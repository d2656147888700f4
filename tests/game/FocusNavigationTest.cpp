// The game's panels walked with the arrow keys and pressed with Return, as a player with only a
// keyboard or a gamepad (whose pad and A button arrive as those keys) plays them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameControlsTestScene.h"
#include "LiveGame.h"
#include "MenuTestScene.h"
#include "System/KeyShortcut.h"
#include "support/KeyTaps.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/FocusNavigator.h"
#include "ui/Slider.h"

namespace {

using cv::FocusNavigator;

std::string FocusedIn(cv::SceneObject& panel) {
    const cv::Selectable* focused = panel.GetComponent<FocusNavigator>()->Focused();
    return focused ? focused->Owner().Name() : "nothing";
}

class MenuFocusTest : public cv::test::MenuTestScene {
protected:
    void Keys(const std::string& keys) {
        cv::test::TapKeys(keys, [this] { Step(); });
    }
};

// Return is also the menu's shortcut to land; on a focused tab it must only open that tab's page.
TEST_F(MenuFocusTest, ReturnPressesTheFocusedControlInsteadOfTheShortcut) {
    OpenMenu();
    Keys("Down Return");  // the play button, first in the column
    Step(10);
    ASSERT_TRUE(Shown("LandingSettingsPanel"));
    Keys("Down");
    EXPECT_EQ(FocusedIn(Named("LandingSettingsPanel")), "InventoryPageButton");
    Keys("Return");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("InventoryPage"));
    EXPECT_FALSE(Shown("LoadingPanel")) << "the land shortcut took the press as well";
}

// The frame-rate slider took a pointer before: now the arrows reach it and step it.
TEST_F(MenuFocusTest, TheSettingsSliderIsReachedAndSteppedWithArrows) {
    OpenMenu();
    Tap("SettingsButton");
    Step(10);
    cv::SceneObject& panel = Named("SettingsPanel");
    Keys("Down");
    for (int i = 0; i < 10 && FocusedIn(panel) != "FrameRateSlider"; ++i) Keys("Down");
    ASSERT_EQ(FocusedIn(panel), "FrameRateSlider");
    auto& slider = *Named("FrameRateSlider").GetComponent<cv::Slider>();
    const float before = slider.Value();
    Keys(before < slider.MaxValue() ? "Right" : "Left");
    EXPECT_NE(slider.Value(), before);
    EXPECT_EQ(FocusedIn(panel), "FrameRateSlider");
}

class PauseFocusTest : public cv::test::GameControlsTestScene {
protected:
    PauseFocusTest() {
        TipSeenBefore();
        Launch();
    }
    void Keys(const std::string& keys) {
        cv::test::TapKeys(keys, [this] { Step(); });
    }
};

// The tips archive opens over the pause panel; its focus stays on its own back button, and Return
// on the pause panel's tips button does not also resume through the Return shortcut.
TEST_F(PauseFocusTest, TheArchiveOverThePausePanelKeepsTheFocus) {
    Tap("PauseButton");
    StepSeconds(0.2f);
    Keys("Down Down");
    EXPECT_EQ(FocusedIn(Named("PausePanel")), "PauseTipsButton");
    Keys("Return");
    Step(PanelFadeFrames);
    ASSERT_TRUE(Shown("TipArchivePanel"));
    EXPECT_TRUE(Shown("PausePanel")) << "the Return shortcut resumed as well";
    Keys("Down Up Left Right Up Up");
    EXPECT_EQ(FocusedIn(Named("TipArchivePanel")), "TipArchiveBackButton");
    EXPECT_EQ(FocusedIn(Named("PausePanel")), "PauseTipsButton") << "the panel behind moved";
    Keys("Return");
    Step(PanelFadeFrames);
    EXPECT_FALSE(Shown("TipArchivePanel"));
    EXPECT_TRUE(Shown("PausePanel"));
}

class PlayFocusTest : public cv::test::LiveGame {};

// With no panel open the arrows are the miner's alone: nothing takes the focus or Return.
TEST_F(PlayFocusTest, ArrowsFlyTheMinerAndFocusNothing) {
    const cv::Vec2 start = MinerAt();
    Hold("Right", 1.0f);
    Hold("Up", 0.5f);
    cv::test::TapKeys("Down Left", [this] { Step(); });
    EXPECT_GT(MinerAt().x, start.x + 0.5f);
    EXPECT_EQ(engine.FindByName("FocusFrame"), nullptr);
    EXPECT_FALSE(FocusNavigator::Handles("Return"));
}

// A shortcut that runs before the navigator in a frame still leaves a focused control's Return to it.
class ShortcutFocusTest : public cv::test::EngineTest {
protected:
    ~ShortcutFocusTest() override { cv::KeyboardState::Clear(); }
};

class Presses : public cv::Behaviour {
public:
    void Accept() { journal.push_back("accept"); }
    void Focused() { journal.push_back("focused"); }
    std::vector<std::string> journal;
};

TEST_F(ShortcutFocusTest, AShortcutStandsAsideForAFocusedControl) {
    cv::KeyboardState::Clear();
    auto& presses = engine.CreateObject("Presses").AddComponent<Presses>();
    cv::SceneObject& panel = engine.CreateObject("Panel");
    panel.AddComponent<cv::Canvas>();
    auto& shortcut = panel.AddComponent<System::KeyShortcut>();  // attached first, so it runs first
    panel.AddComponent<FocusNavigator>();
    cv::SceneObject& accept = engine.CreateObject("Accept");
    accept.AddComponent<cv::RectLayout>();
    auto& acceptButton = accept.AddComponent<cv::Button>();
    acceptButton.OnClick().Add(&presses, &Presses::Accept);
    shortcut.key = "Return";
    shortcut.buttons = {&acceptButton};
    cv::SceneObject& other = engine.CreateObject("Other", &panel);
    other.AddComponent<cv::RectLayout>();
    other.AddComponent<cv::Button>().OnClick().Add(&presses, &Presses::Focused);
    Step();
    cv::test::TapKeys("Return Down Return", [this] { Step(); });
    EXPECT_EQ(presses.journal, (std::vector<std::string>{"accept", "focused"}));
}

}  // namespace
