#include <gtest/gtest.h>

#include "GameControlsTestScene.h"
#include "Improvements.h"
#include "LiveGame.h"
#include "NamedObject.h"
#include "ui/Button.h"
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

namespace {

/// The real game scene: the shop holds the planet's text off while it is open.
class PlanetTextBehindTheShopTest : public cv::test::LiveGame {
protected:
    cv::SceneObject& Description() { return cv::test::NamedObject(engine, "PlanetDescription"); }
    void OpenShop() { Improvements::Instance->OnOpenButtonClick(); }
    void CloseShop() { cv::test::NamedObject(engine, "ShopCloseButton").GetComponent<cv::Button>()->Press(); }
};

// The shop opened before the four seconds are up, or while the text fades out: once it closes, the
// text goes on to fade out instead of staying over the shelter for the rest of the game.
TEST_F(PlanetTextBehindTheShopTest, TheDescriptionStillFadesOutAfterTheShopCloses) {
    struct Case {
        const char* what;
        float openAt;  // game seconds after the text showed
    };
    for (const Case& c : {Case{"before its fade-out", 2.0f}, Case{"while it fades out", 4.3f}}) {
        SCOPED_TRACE(c.what);
        engine.LoadSceneNow("Game");
        Step(2);
        ASSERT_TRUE(Description().ActiveInHierarchy());
        StepSeconds(c.openAt);
        OpenShop();
        StepSeconds(3.0f);
        EXPECT_FALSE(Description().ActiveInHierarchy()) << "the open shop hides it";
        CloseShop();
        StepSeconds(6.0f);
        EXPECT_FALSE(Description().ActiveSelf()) << "the text never faded out";
    }
}

}  // namespace
