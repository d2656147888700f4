/*
 * Plays through the menu scene with taps and keys and checks what the player would see and when.
 * Time passes only as the tests step frames, so a delay is checked by looking just before and just
 * after it is due. Tests share the fixture's engine, store and finger, while the time scale, the
 * SDL event queue and the language reach beyond one menu load, so some tests set or restore them.
 */
#include <SDL.h>

#include <string>
#include <string_view>
#include <vector>

#include "Localization/LocalizationManager.h"
#include "MenuTestScene.h"
#include "render/Animator.h"
#include "ui/Button.h"
#include "ui/KeyboardState.h"
#include "ui/Text.h"

namespace {

using DataBase::DB;

class MenuSceneTest : public cv::test::MenuTestScene {
protected:
    // Holds the key for one frame and leaves it up for the next, so pressing the same key again is
    // a new press.
    void Press(const char* key) {
        cv::KeyboardState::SetKey(key, true);
        Step();
        cv::KeyboardState::SetKey(key, false);
        Step();
    }
};

TEST_F(MenuSceneTest, PlayChoosePlanetTwoAndLandLoadsTheGameOnPlanetTwoAfterTwoSeconds) {
    OpenMenu();
    Tap("PlayButton");
    Step(10);  // the panel fades in
    Tap("Planet2");
    Tap("LandButton");
    EXPECT_TRUE(Shown("LoadingPanel"));
    // The two waits bracket the 2 s delay: still in the menu at 1.9 s, in the game by 2.1 s.
    StepSeconds(1.9f);
    EXPECT_EQ(engine.ActiveSceneName(), "Menu") << "the loading panel shows for 2 s first";
    EXPECT_TRUE(Shown("LoadingPanel"));
    StepSeconds(0.2f);
    EXPECT_EQ(engine.ActiveSceneName(), "Game");
    EXPECT_EQ(DB::Access->gameData->ChosenPlanet(), 2);
    // No upgrade was tapped, so the -1 set by the fixture must survive the landing.
    EXPECT_EQ(DB::Access->gameData->chosenUpgrade, -1);
}

// The loading panel reads "Analyzing planet" for its first 1.5 seconds, then "Map generation".
TEST_F(MenuSceneTest, TheLoadingTextTakesItsSecondStepAfterOneAndAHalfSeconds) {
    OpenMenu();
    Tap("PlayButton");
    Step(10);
    Tap("LandButton");
    const auto& words = *Localization::LocalizationManager::Instance;
    const cv::Text& text = *Named("LoadText").GetComponent<cv::Text>();
    EXPECT_EQ(text.GetText(), words.GetLocalizedValue("Analyzing planet"));
    StepSeconds(1.4f);
    EXPECT_EQ(text.GetText(), words.GetLocalizedValue("Analyzing planet"));
    StepSeconds(0.2f);
    EXPECT_EQ(text.GetText(), words.GetLocalizedValue("Map generation"));
}

// A game left frozen or slowed (the time scale is the engine's, and outlives the scene) runs at normal
// speed again in the menu.
TEST_F(MenuSceneTest, TheMenuRunsAtNormalSpeedWhateverSpeedTheGameWasLeftAt) {
    for (float left : {0.0f, 0.25f}) {
        cv::Time::SetTimeScale(left);
        OpenMenu();
        EXPECT_EQ(cv::Time::TimeScale(), 1.0f) << "left at " << left;
    }
}

TEST_F(MenuSceneTest, TheBestDaysAppearAfterAFifthOfASecondAndOutliveALanguageSwitch) {
    for (int best : {0, 12}) {
        store.SetInt("MaxSurviveDays", best);
        // DB::Access may still be null in the first round, when the store alone carries the
        // number; once it exists it has to be told as well.
        if (DB::Access) DB::Access->SetMaxSurviveDays(best);
        OpenMenu();
        // Looked up afresh in each round, because OpenMenu loads the scene again.
        const cv::Text& record = *Named("MaxSurviveText").GetComponent<cv::Text>();
        EXPECT_EQ(record.GetText(), "");
        StepSeconds(0.2f);
        EXPECT_EQ(record.GetText(), std::to_string(best));
        EXPECT_EQ(Named("MaxSurviveLabel").GetComponent<cv::Text>()->GetText(), "Most days survived: ");
        Localization::LocalizationManager::Instance->SetCurrentLanguage("de_DE");
        EXPECT_EQ(record.GetText(), std::to_string(best));
        // The next round expects the English label, so the language has to go back.
        Localization::LocalizationManager::Instance->SetCurrentLanguage("en_US");
    }
}

TEST_F(MenuSceneTest, TheRecommendationPlaysStartThenEndAndIsHiddenAfterThat) {
    OpenMenu();
    auto* panel = Named("RecommendationPanel").GetComponent<cv::Animator>();
    EXPECT_EQ(panel->CurrentState(), "Start");
    StepSeconds(2.05f);
    EXPECT_EQ(panel->CurrentState(), "End");
    EXPECT_TRUE(Shown("RecommendationPanel"));
    // About 3.85 s after opening, the panel can no longer be found by name, which is what Shown
    // reports as hidden.
    StepSeconds(1.8f);
    EXPECT_FALSE(Shown("RecommendationPanel"));
}

// The project has no pages on the web, so the credits offer no links: only the back control, which
// Escape presses.
TEST_F(MenuSceneTest, TheCreditsHoldNoLinksAndEscapeClosesThem) {
    OpenMenu();
    Tap("CreditsButton");
    Step(10);
    int buttons = 0;
    for (const auto& o : engine.Objects())
        if (o->IsAlive() && o->ActiveInHierarchy() && o->GetComponent<cv::Button>())
            for (const cv::SceneObject* p = o.get(); p; p = p->Parent())
                if (p->Name() == "CreditsPanel") {
                    EXPECT_EQ(o->Name(), "CreditsBackButton");
                    ++buttons;
                    break;
                }
    EXPECT_EQ(buttons, 1);
    Press("Escape");
    Step(40);
    EXPECT_FALSE(Shown("CreditsPanel"));
}

TEST_F(MenuSceneTest, ExitAsksTheApplicationToQuitAsClosingItsWindowWould) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // A quit event left in the queue from earlier would be counted below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    OpenMenu();
    Tap("ExitButton");
    SDL_PumpEvents();
    // With no buffer SDL only counts the matching events and leaves them queued, so exactly one
    // quit was asked for; the flush after it keeps that event from later tests.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT), 1);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST_F(MenuSceneTest, EnterPlaysAndThenLandsButNeverThroughAnOpenPanel) {
    OpenMenu();
    Tap("CreditsButton");
    Step(10);
    Press("Return");
    EXPECT_FALSE(Shown("LandingSettingsPanel")) << "the play button lies under the credits";
    Press("Escape");
    Step(40);
    // The same key that did nothing under the credits now works, which shows the open panel was
    // what held it back.
    Press("Return");
    EXPECT_TRUE(Shown("LandingSettingsPanel"));
    Step(10);
    Press("Return");
    EXPECT_TRUE(Shown("LoadingPanel"));
}

}  // namespace
