// The built-in player in the game's real scenes, in this process: after a game over it goes to the
// menu and lands again, through the menu's own controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputCommandRunner.h"
#include "Shelter.h"
#include "autoplay/Autoplayer.h"
#include "core/Time.h"
#include "physics/PhysicsWorld.h"
#include "platform/DataFolder.h"
#include "scenes/GameDataAsset.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"
#include "ui/Canvas.h"
#include "ui/PointerRouter.h"

namespace {

class AutoplayGameOverTest : public cv::test::GameTest {
protected:
    static constexpr cv::Vec2 Screen{1280.0f, 720.0f};

    AutoplayGameOverTest() : previousRoot_(cv::DataFolder::Root()) {
        cv::DataFolder::SetRoot(CV_TEST_DATA_DIR);
        store.SetString("Language", "en_US");
        scenes::RegisterAll(engine);
        scenes::EnsureStore(engine);
        scenes::GameDataAsset().SetChosenPlanet(1);
        scenes::GameDataAsset().chosenUpgrade = -1;
        engine.LoadSceneNow("Game");
    }
    ~AutoplayGameOverTest() override {
        cv::Time::SetTimeScale(1.0f);
        cv::DataFolder::SetRoot(previousRoot_);
    }

    /// The player's look and act, then a frame, for the seconds given; every scene it lands in gets
    /// the screen's size, as the renderer would give it.
    void Play(double seconds) {
        for (const double end = now_ + seconds; now_ < end; now_ += FrameSeconds) {
            for (cv::Canvas* canvas : cv::Canvas::Active()) canvas->SetScreenSize(Screen);
            player.Act(now_);
            Step();
            if (engine.ActiveSceneName() != scenes_.back()) scenes_.push_back(engine.ActiveSceneName());
        }
    }

    cv::PhysicsWorld world{engine};
    cv::PointerRouter router;
    app::InputCommandRunner runner{engine, router, [](const std::string&) {}};
    app::autoplay::Autoplayer player{engine, runner, 1, {1, -1}, *app::autoplay::Skill::Named("regular")};
    std::vector<std::string> scenes_{"Game"};

private:
    double now_ = 0.0;
    std::filesystem::path previousRoot_;
};

TEST_F(AutoplayGameOverTest, AfterAGameOverThePlayerLandsAgainFromTheMenu) {
    Play(5.0);
    ASSERT_EQ(player.GamesOver(), 0);
    Shelter::Instance->ChangeHpValue(-1000);  // the test breaks the shelter; the player only watches
    Play(20.0);
    EXPECT_EQ(player.GamesOver(), 1);
    EXPECT_EQ(scenes_, (std::vector<std::string>{"Game", "Menu", "Game"}));
    EXPECT_EQ(scenes::GameDataAsset().ChosenPlanet(), 1) << "the planet chosen on the landing panel";
    ASSERT_TRUE(Shelter::Instance);
    EXPECT_FALSE(Shelter::Instance->IsFallen()) << "a new game";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
