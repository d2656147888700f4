#include <gtest/gtest.h>

#include "GameControlsTestScene.h"

namespace {

class TimeManagerTest : public cv::test::GameControlsTestScene {
protected:
    TimeManagerTest() {
        TipSeenBefore();
        Launch();
    }
};

// Held, the space key slows the game to a quarter at once, physics steps with it; let go, the speed
// climbs back by half a unit per real second: 1.5 s from 0.25 to 1.
TEST_F(TimeManagerTest, SpaceSlowsTheGameAndTheSpeedClimbsBackInRealTime) {
    cv::KeyboardState::SetKey("Space", true);
    Step();
    EXPECT_EQ(cv::Time::TimeScale(), 0.25f);
    EXPECT_FLOAT_EQ(cv::Time::FixedDeltaTime(), 0.005f);
    Step(30);
    EXPECT_EQ(cv::Time::TimeScale(), 0.25f);

    cv::KeyboardState::SetKey("Space", false);
    StepSeconds(0.75f);
    EXPECT_NEAR(cv::Time::TimeScale(), 0.625f, 0.01f);
    EXPECT_FLOAT_EQ(cv::Time::FixedDeltaTime(), 0.005f) << "the physics step is not restored";
    StepSeconds(0.76f);
    EXPECT_EQ(cv::Time::TimeScale(), 1.0f);
}

// While the pause panel is up the key does nothing: the freeze is the pause's.
TEST_F(TimeManagerTest, SpaceDoesNothingWhilePaused) {
    Tap("PauseButton");
    StepSeconds(0.2f);
    cv::KeyboardState::SetKey("Space", true);
    Step(5);
    EXPECT_EQ(cv::Time::TimeScale(), 0.0f);
}

}  // namespace
