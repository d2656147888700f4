#include <gtest/gtest.h>

#include "GameControlsTestScene.h"
#include "platform/Prefs.h"

namespace {

class QuickTipTest : public cv::test::GameControlsTestScene {};

// The first game after installation opens the tip by itself, frozen until OK.
TEST_F(QuickTipTest, TheFirstGameShowsTheTipFrozenAndOkResumes) {
    Launch();
    EXPECT_TRUE(Shown("QuickTipPanel"));
    EXPECT_EQ(cv::Time::TimeScale(), 0.0f);
    EXPECT_EQ(cv::Prefs::GetInt(QuickTip::ShownKey), 1);
    StepSeconds(3.0f);
    EXPECT_EQ(cv::Time::TimeScale(), 0.0f) << "the slow motion's climb must not lift the freeze";

    Tap("QuickTipOKButton");
    EXPECT_EQ(cv::Time::TimeScale(), 1.0f);
    Step(PanelFadeFrames);
    EXPECT_FALSE(Shown("QuickTipPanel"));
}

// The store is read again from its file, as at the next launch: the tip stays closed and time runs.
TEST_F(QuickTipTest, ALaterLaunchDoesNotShowTheTip) {
    Launch();
    Tap("QuickTipOKButton");
    Relaunch();
    Launch();
    Step();
    EXPECT_FALSE(Shown("QuickTipPanel"));
    EXPECT_EQ(cv::Time::TimeScale(), 1.0f);
}

// Opened by its button, the tip does not touch the game speed, not even on OK.
TEST_F(QuickTipTest, TheTipOpenedByItsButtonLeavesTheSpeedAlone) {
    TipSeenBefore();
    Launch();
    EXPECT_FALSE(Shown("QuickTipPanel"));
    Tap("QuickTipButton");
    EXPECT_TRUE(Shown("QuickTipPanel"));
    EXPECT_EQ(cv::Time::TimeScale(), 1.0f);
    cv::Time::SetTimeScale(0.5f);
    Tap("QuickTipOKButton");
    EXPECT_EQ(cv::Time::TimeScale(), 0.5f);
    Step(PanelFadeFrames);
    EXPECT_FALSE(Shown("QuickTipPanel"));
}

// Enter and Esc both confirm a tip that is open, rather than pausing behind it.
class QuickTipKeyTest : public QuickTipTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuickTipKeyTest, AKeyConfirmsTheTip) {
    Launch();
    PressKey(GetParam());
    EXPECT_EQ(cv::Time::TimeScale(), 1.0f);
    Step(PanelFadeFrames);
    EXPECT_FALSE(Shown("QuickTipPanel"));
    EXPECT_FALSE(Shown("PausePanel"));
}

INSTANTIATE_TEST_SUITE_P(Keys, QuickTipKeyTest, ::testing::Values("Return", "Escape"));

}  // namespace
