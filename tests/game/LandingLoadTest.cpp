// A landing's load of the game runs on an object of its own: whatever hides the landing panel during
// the two seconds, the game still loads, once, and a second landing meanwhile draws no second ad.
#include <gtest/gtest.h>

#include "Menu/LandingSettings.h"
#include "MenuTestScene.h"
#include "core/Random.h"
#include "core/SceneObject.h"

namespace {

class LandingLoadTest : public cv::test::MenuTestScene {
protected:
    Menu::LandingSettings& OpenLanding() {
        OpenMenu();
        Tap("PlayButton");
        Step(10);
        return *Named("LandingSettingsPanel").GetComponent<Menu::LandingSettings>();
    }
};

// Hiding the landing panel used to end the loading wait that ran on it: the game hung on "Loading".
TEST_F(LandingLoadTest, TheGameLoadsEvenWhenTheLandingPanelIsHiddenMeanwhile) {
    OpenLanding();
    Tap("LandButton");
    const uint64_t loadsBefore = engine.SceneLoadCount();
    Named("LandingSettingsPanel").SetActive(false);
    StepSeconds(2.1f);
    EXPECT_EQ(engine.ActiveSceneName(), "Game");
    EXPECT_EQ(engine.SceneLoadCount(), loadsBefore + 1);
}

// With a planet chosen, the one-in-three draw is the landing's only use of the random stream, so the
// stream shows how many draws were made.
TEST_F(LandingLoadTest, ASecondLandingWhileLoadingDrawsNothingMore) {
    Menu::LandingSettings& landing = OpenLanding();
    Tap("Planet2");
    cv::Random::Seed(5);
    cv::Random::Range(0, Menu::LandingSettings::AdOneIn);
    const int afterOneDraw = cv::Random::Range(0, 1'000'000);

    cv::Random::Seed(5);
    landing.StartLanding();
    landing.StartLanding();
    EXPECT_EQ(cv::Random::Range(0, 1'000'000), afterOneDraw) << "one draw, not two";
    const uint64_t loadsBefore = engine.SceneLoadCount();
    StepSeconds(2.1f);
    EXPECT_EQ(engine.SceneLoadCount(), loadsBefore + 1);
}

}  // namespace
