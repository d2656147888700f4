#include <gtest/gtest.h>

#include "GameControlsTestScene.h"
#include "audio/AudioSource.h"
#include "ui/Text.h"

namespace {

struct JokeCase {
    bool jokeMode;
    const char* text;
    bool plays;
};

class BruhTest : public cv::test::GameControlsTestScene, public ::testing::WithParamInterface<JokeCase> {};

// The joke shows when the game falls: with the mode on it takes over the empty designer text and
// plays, sound effects off or not; with it off nothing changes.
TEST_P(BruhTest, TheFallenGameShowsTheJokeOnlyInJokeMode) {
    if (!std::filesystem::exists(cv::DataFolder::Root() / "Audio/joke_mode.wav")) GTEST_SKIP() << "the sounds are not built";
    TipSeenBefore();
    store.SetInt("BruhMode", GetParam().jokeMode ? 1 : 0);
    store.SetInt("SFXState", 0);
    Launch();
    Named("GameOverPanel").SetActive(true);
    Step();
    cv::SceneObject& joke = Named("Bruh");
    EXPECT_EQ(joke.GetComponent<cv::Text>()->GetText(), GetParam().text);
    EXPECT_EQ(joke.GetComponent<cv::AudioSource>()->IsPlaying(), GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(Modes, BruhTest,
                         ::testing::Values(JokeCase{true, "YOU BRUHED", true}, JokeCase{false, "", false}));

}  // namespace
