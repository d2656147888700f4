#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameControlsTestScene.h"

namespace {

class PauseMenuTest : public cv::test::GameControlsTestScene {
protected:
    PauseMenuTest() {
        TipSeenBefore();
        Launch();
    }
    void PauseAndWait() {
        Tap("PauseButton");
        StepSeconds(0.2f);
    }
};

TEST_F(PauseMenuTest, PauseFreezesATenthOfARealSecondLaterAndResumeUnfreezes) {
    Tap("PauseButton");
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_EQ(cv::Time::TimeScale(), 1.0f) << "the press itself still runs";
    StepSeconds(0.15f);
    EXPECT_EQ(cv::Time::TimeScale(), 0.0f);
    StepSeconds(3.0f);
    EXPECT_EQ(cv::Time::TimeScale(), 0.0f) << "the slow motion's climb must not lift the pause";

    Tap("PauseResumeButton");
    EXPECT_EQ(cv::Time::TimeScale(), 1.0f);
    Step(PanelFadeFrames);
    EXPECT_FALSE(Shown("PausePanel"));
}

// The tenth of a second is real time: a game slowed to a quarter (the slow motion just let go) still
// freezes 0.1 real seconds after the press, not after 0.1 seconds of its own slow time.
TEST_F(PauseMenuTest, ASlowedGameFreezesATenthOfARealSecondAfterThePause) {
    PressKey("Space");
    ASSERT_LT(cv::Time::TimeScale(), 0.3f);
    Tap("PauseButton");
    EXPECT_GT(cv::Time::TimeScale(), 0.0f) << "the press itself still runs";
    StepSeconds(0.12f);
    EXPECT_EQ(cv::Time::TimeScale(), 0.0f);
}

// The freeze that a pause set waiting still comes; with the panel closed the slow motion's climb
// then brings the game back within its two real seconds.
TEST_F(PauseMenuTest, AResumeWithinATenthOfASecondIsFollowedByThePause) {
    Tap("PauseButton");
    Tap("PauseResumeButton");
    float slowest = 1.0f;
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        slowest = std::min(slowest, cv::Time::TimeScale());
    }
    EXPECT_EQ(slowest, 0.0f);
    StepSeconds(2.2f);
    EXPECT_EQ(cv::Time::TimeScale(), 1.0f);
}

struct LeaveCase {
    const char* panel;   // shown before the press
    const char* button;
    const char* scene;   // loaded after it
};

class PauseMenuLeaveTest : public PauseMenuTest, public ::testing::WithParamInterface<LeaveCase> {};

// From a frozen game every way out leaves at normal speed, and a restarted game runs at once.
TEST_P(PauseMenuLeaveTest, LeavingAFrozenGameLoadsTheSceneAtNormalSpeed) {
    if (std::string(GetParam().panel) == "PausePanel") PauseAndWait();
    else Named(GetParam().panel).SetActive(true);
    cv::Time::SetTimeScale(0.0f);
    journal.clear();
    Tap(GetParam().button);
    EXPECT_EQ(journal, std::vector<std::string>{GetParam().scene});
    EXPECT_EQ(cv::Time::TimeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PauseMenuLeaveTest,
                         ::testing::Values(LeaveCase{"PausePanel", "PauseRestartButton", "Game"},
                                           LeaveCase{"PausePanel", "PauseMenuButton", "Menu"},
                                           LeaveCase{"GameOverPanel", "GameOverMenuButton", "Menu"}));

// Esc pauses, and on an open panel goes back: out of the pause, out of the fallen game to the menu.
TEST_F(PauseMenuTest, EscPausesResumesAndLeavesTheFallenGame) {
    PressKey("Escape");
    EXPECT_TRUE(Shown("PausePanel"));
    StepSeconds(0.2f);
    EXPECT_EQ(cv::Time::TimeScale(), 0.0f);
    PressKey("Escape");
    EXPECT_EQ(cv::Time::TimeScale(), 1.0f);
    Step(PanelFadeFrames);
    EXPECT_FALSE(Shown("PausePanel"));

    Named("GameOverPanel").SetActive(true);
    journal.clear();
    PressKey("Escape");
    EXPECT_EQ(journal, std::vector<std::string>{"Menu"});
}

// The fallen game's panel takes the corner buttons away and puts the menu beside the restart.
TEST_F(PauseMenuTest, TheGameOverPanelHidesTheCornerButtons) {
    const cv::Vec2 pause = CentreOf("PauseButton");
    EXPECT_EQ(router.ElementAt(pause), &Named("PauseButton"));
    Named("GameOverPanel").SetActive(true);
    Step();
    EXPECT_FALSE(Shown("PauseButton"));
    EXPECT_FALSE(Shown("QuickTipButton"));
    const cv::RectF restart = Named("GameOverRestartButton").GetComponent<cv::RectLayout>()->ScreenRect();
    const cv::RectF menu = Named("GameOverMenuButton").GetComponent<cv::RectLayout>()->ScreenRect();
    EXPECT_LE(restart.x + restart.w, menu.x) << "side by side, restart first";
}

}  // namespace
