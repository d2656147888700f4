#include <gtest/gtest.h>

#include "GameControlsTestScene.h"
#include "ui/Text.h"

namespace {

class PlanetTextTest : public cv::test::GameControlsTestScene {
protected:
    PlanetTextTest() { TipSeenBefore(); }
    const std::string& Description() { return Named("PlanetDescription").GetComponent<cv::Text>()->GetText(); }
};

// One frame after the start, the chosen planet's words in the current language; four game seconds
// later a one-second fade, and the text is gone.
TEST_F(PlanetTextTest, TheChosenPlanetIsDescribedForFourSecondsOfGameTime) {
    Launch();
    EXPECT_FALSE(Shown("PlanetDescription"));
    Step();
    ASSERT_TRUE(Shown("PlanetDescription"));
    EXPECT_EQ(Description(), landing.planetsDescription[1]);
    EXPECT_EQ(Description().rfind("Eokcon", 0), 0u);
    StepSeconds(3.9f);
    EXPECT_TRUE(Shown("PlanetDescription"));
    StepSeconds(1.2f);
    EXPECT_FALSE(Shown("PlanetDescription"));
}

// The four seconds are game time: a freeze holds the text on the screen.
TEST_F(PlanetTextTest, AFrozenGameKeepsTheDescription) {
    Launch();
    Tap("PauseButton");
    StepSeconds(10.0f);
    EXPECT_TRUE(Shown("PlanetDescription"));
    Tap("PauseResumeButton");
    StepSeconds(5.5f);
    EXPECT_FALSE(Shown("PlanetDescription"));
}

}  // namespace
