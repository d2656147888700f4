// The gamepad's buttons, as SDL reports them, on the real menu's landing: B and Start (back), A
// (accept) and the d-pad reach only the screen on top, the house ad or the loading panel, so a landing
// loads the game once, with one ad draw. B on the loading panel used to press the landing's Back under it,
// which hid the panel that ran the loading wait: the game stayed on "Loading" for good.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>

#include "EventPump.h"
#include "InputCommandRunner.h"
#include "ads/InterAd.h"
#include "core/Random.h"
#include "game/MenuTestScene.h"
#include "platform/AdStandInNetwork.h"
#include "platform/NotificationStandIn.h"
#include "render/Window.h"
#include "scenes/PlatformServices.h"
#include "ui/KeyboardState.h"

namespace {

struct Press {
    const char* what;
    Uint8 button;
    bool onTheAd;  // else on the loading panel, once the ad is closed by a tap
};
void PrintTo(const Press& p, std::ostream* os) { *os << p.what; }

class GamepadPanelTest : public cv::test::MenuTestScene, public ::testing::WithParamInterface<Press> {
protected:
    GamepadPanelTest() {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        cv::KeyboardState::Clear();
        // An ad service of our own that answers at once; the menu's copy of it removes itself.
        scenes::BuildPlatformServices(engine, {network, std::make_shared<cv::NotificationStandIn>(prefsFolder.Path())});
    }
    ~GamepadPanelTest() override {
        engine.DestroyAll();
        cv::KeyboardState::Clear();
    }

    /// Opens the landing and lands with a draw that shows the ad.
    void LandWithTheAd() {
        OpenMenu();
        network->WaitUntilIdle();
        Step();  // the ad is taken in
        Tap("PlayButton");
        Step(10);
        cv::Random::Seed(FirstSeedDrawing(0));
        Tap("LandButton");
    }
    /// The first seed whose first one-in-three draw is `value`.
    static uint32_t FirstSeedDrawing(int value) {
        uint32_t seed = 1;
        for (;; ++seed) {
            cv::Random::Seed(seed);
            if (cv::Random::Range(0, 3) == value) return seed;
        }
    }
    /// A quick press, down and up before the next frame, through the event pump.
    void PressButton(Uint8 button) {
        for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.cbutton.button = button;
            SDL_PushEvent(&e);
        }
        pump.Poll();
        Step();
    }

    std::shared_ptr<cv::AdStandInNetwork> network = cv::AdStandInNetwork::Create({std::chrono::milliseconds{0}, false, false});
    std::unique_ptr<cv::Window> window = cv::Window::CreateHeadless(64, 36);
    app::InputCommandRunner runner{engine, router, [](const std::string&) {}};
    app::EventPump pump{runner, *window};
};

TEST_P(GamepadPanelTest, AButtonReachesOnlyTheScreenOnTopAndTheGameLoadsOnce) {
    ASSERT_TRUE(window);
    LandWithTheAd();
    ASSERT_TRUE(Shown("HouseAdScreen")) << "the landing's draw shows the ad";
    if (!GetParam().onTheAd) Tap("HouseAdCloseButton");
    const uint64_t loadsBefore = engine.SceneLoadCount();
    PressButton(GetParam().button);
    EXPECT_FALSE(Shown("HouseAdScreen"));
    StepSeconds(0.5f);
    PressButton(GetParam().button);  // and once more on the loading panel
    EXPECT_TRUE(Shown("LandingSettingsPanel")) << "nothing under the loading panel was pressed";
    EXPECT_FALSE(Shown("FocusFrame")) << "no focus moved under it";
    StepSeconds(2.0f);
    EXPECT_EQ(engine.ActiveSceneName(), "Game");
    EXPECT_EQ(engine.SceneLoadCount(), loadsBefore + 1);
    EXPECT_EQ(InterAd::Instance->AdsShown(), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, GamepadPanelTest,
                         ::testing::Values(Press{"B on the ad", SDL_CONTROLLER_BUTTON_B, true},
                                           Press{"Start on the ad", SDL_CONTROLLER_BUTTON_START, true},
                                           Press{"A on the ad", SDL_CONTROLLER_BUTTON_A, true},
                                           Press{"B on the loading panel", SDL_CONTROLLER_BUTTON_B, false},
                                           Press{"A on the loading panel", SDL_CONTROLLER_BUTTON_A, false},
                                           Press{"the d-pad on the loading panel", SDL_CONTROLLER_BUTTON_DPAD_DOWN, false}));

}  // namespace
