#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "Localization/LocalizationManager.h"
#include "Menu/LandingSettings.h"
#include "PauseMenu.h"
#include "System/KeyShortcut.h"
#include "ads/HouseAd.h"
#include "ads/InterAd.h"
#include "core/SceneObject.h"
#include "core/Time.h"
#include "platform/AdStandInNetwork.h"
#include "platform/DataFolder.h"
#include "platform/NotificationStandIn.h"
#include "render/RenderSystem.h"
#include "render/Window.h"
#include "scenes/LanguageService.h"
#include "scenes/MenuLanding.h"
#include "scenes/PlatformServices.h"
#include "support/GameTest.h"
#include "support/KeyTaps.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/FocusNavigator.h"
#include "ui/Image.h"
#include "ui/KeyboardState.h"
#include "ui/PointerRouter.h"
#include "ui/RectLayout.h"

namespace {

namespace fs = std::filesystem;
using cv::Vec2;

constexpr Vec2 Screen{1280.0f, 720.0f};
constexpr int64_t Finger = 3;
constexpr const char* TestUnit = "cv-house-ads/interstitial-test";
constexpr const char* ProductionUnit = "cv-house-ads/interstitial";

/// The build's copy of the data folder once it has been made; else the source's.
fs::path Data() {
    const fs::path built = CV_TEST_DATA_DIR;
    if (fs::is_directory(built / "Languages") && fs::is_directory(built / "sprites")) return built;
    return fs::path(CV_SOURCE_TESTDATA_DIR).parent_path().parent_path() / "data";
}

struct LogLine {
    cv::LogLevel level;
    std::string text;
    std::thread::id thread;
};

/// A scene's platform services over a stand-in network that answers at once from its own thread, on a
/// 1280 x 720 screen; every log line is kept with the thread that wrote it.
class InterAdTest : public cv::test::GameTest {
protected:
    explicit InterAdTest(cv::AdStandInNetwork::Settings settings = {std::chrono::milliseconds{0}, false, false})
        : previousRoot_(cv::DataFolder::Root()),
          network_(cv::AdStandInNetwork::Create(settings)),
          notifications_(std::make_shared<cv::NotificationStandIn>(prefsFolder.Path())) {
        cv::DataFolder::SetRoot(Data());
        store.SetString(Localization::LocalizationManager::LanguageKey, "en_US");
        previousSink_ = cv::Log::SetSink([this](cv::LogLevel level, std::string_view line) {
            std::lock_guard lock(linesMutex_);
            lines_.push_back({level, std::string(line), std::this_thread::get_id()});
        });
        engine.Scenes().Register("Scene", [this](cv::Engine& e) { Build(e); });
        network_->SetAnswersHeld(true);  // answers arrive only where a test lets them
    }
    ~InterAdTest() override {
        engine.DestroyAll();
        cv::Log::SetSink(std::move(previousSink_));
        cv::DataFolder::SetRoot(previousRoot_);
    }

    void Build(cv::Engine& e) {
        cv::BuildScope scope(e);
        scenes::BuildLanguageService(e);
        scenes::BuildPlatformServices(e, {network_, notifications_});
        // Still inside the build: the copy has not woken yet, as a designer's value would be.
        if (isADKeyTest) e.FindByName("AdService")->GetComponent<InterAd>()->isADKeyTest = *isADKeyTest;
    }
    /// Builds the scene and runs its first frame, which asks for the first ad.
    void Launch() {
        ASSERT_TRUE(engine.LoadSceneNow("Scene"));
        engine.FindByName("HouseAdCanvas")->GetComponent<cv::Canvas>()->SetScreenSize(Screen);
        Step();
    }
    /// Lets the network give every answer asked for, then runs a frame to take them in.
    void Answer() {
        network_->WaitUntilIdle();  // lifts the hold while it waits
        Step();
    }
    /// The first ad requested, answered and taken in.
    void LaunchWithAnAd() {
        Launch();
        Answer();
    }

    HouseAd& TheHouseAd() { return *engine.FindByName("AdService")->GetComponent<HouseAd>(); }
    bool AdOnScreen() { return TheHouseAd().IsShowing(); }
    /// A finger down and up on the close control, through the pointer router.
    void TapClose() {
        cv::SceneObject* close = engine.FindByName("HouseAdCloseButton");
        ASSERT_NE(close, nullptr);
        const cv::RectF r = close->GetComponent<cv::RectLayout>()->ScreenRect();
        const Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        router.PointerDown(Finger, at);
        router.PointerUp(Finger, at);
    }

    std::vector<LogLine> Lines() {
        std::lock_guard lock(linesMutex_);
        return lines_;
    }
    /// The ad lines, in order (the other services' lines left out).
    std::vector<std::string> AdLines() {
        std::vector<std::string> out;
        for (const LogLine& l : Lines())
            if (l.text.find("nterstitial") != std::string::npos) out.push_back(l.text);
        return out;
    }
    void ForgetLines() {
        std::lock_guard lock(linesMutex_);
        lines_.clear();
    }

    cv::PointerRouter router;
    std::optional<bool> isADKeyTest;

private:
    fs::path previousRoot_;
    cv::Log::Sink previousSink_;
    std::mutex linesMutex_;
    std::vector<LogLine> lines_;

protected:
    std::shared_ptr<cv::AdStandInNetwork> network_;
    std::shared_ptr<cv::NotificationStandIn> notifications_;
};

std::string LoadedLine(int responseId, const char* unit = ProductionUnit) {
    return std::string("Interstitial ad loaded with response : {\"Adapter\":\"house ad stand-in\",\"Keywords\":[\"mining-defence-game\"],"
                       "\"ResponseId\":") +
           std::to_string(responseId) + ",\"Unit\":\"" + unit + "\"}";
}

// A landing a moment after launch: no ad yet, so nothing shows, nothing is logged and the caller goes
// straight on; the ad that arrives afterwards is there for the next call.
TEST_F(InterAdTest, ShowAdBeforeTheFirstLoadShowsNothingAndTheAdComesLater) {
    Launch();
    ASSERT_TRUE(InterAd::Instance);
    InterAd::Instance->ShowAd();
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(AdLines(), (std::vector<std::string>{"Loading the interstitial ad."}));

    Answer();
    InterAd::Instance->ShowAd();
    EXPECT_TRUE(AdOnScreen());
    EXPECT_EQ(InterAd::Instance->AdsShown(), 1);
}

// The network answers from its own thread; the answer waits in the handover until the next frame and
// is taken in there, so every ad line (and `_interstitialAd`) belongs to the main thread.
TEST_F(InterAdTest, TheNetworksAnswersAndEventsAreAppliedOnTheMainThreadAtTheNextFrame) {
    Launch();
    network_->WaitUntilIdle();
    InterAd::Instance->ShowAd();
    EXPECT_FALSE(AdOnScreen()) << "the answer has arrived but is not taken in before the frame";
    EXPECT_EQ(AdLines().size(), 1u);

    Step();
    InterAd::Instance->ShowAd();
    ASSERT_TRUE(AdOnScreen());
    TapClose();
    Answer();
    Answer();

    EXPECT_EQ(AdLines(), (std::vector<std::string>{"Loading the interstitial ad.", LoadedLine(1),
                                                   "Interstitial Ad full screen content closed.",
                                                   "Loading the interstitial ad.", LoadedLine(2)}));
    for (const LogLine& l : Lines()) EXPECT_EQ(l.thread, std::this_thread::get_id()) << l.text;
}

// Closing an ad asks for a fresh one, so a second ShowAd in the same scene can show again.
TEST_F(InterAdTest, AfterAnAdIsClosedTheNextOneIsLoadedAndShows) {
    LaunchWithAnAd();
    InterAd::Instance->ShowAd();
    TapClose();
    EXPECT_FALSE(AdOnScreen());
    InterAd::Instance->ShowAd();
    EXPECT_FALSE(AdOnScreen()) << "the new ad has not arrived yet";

    Answer();  // the close event
    Answer();  // the new ad
    InterAd::Instance->ShowAd();
    EXPECT_TRUE(AdOnScreen());
    EXPECT_EQ(InterAd::Instance->AdsShown(), 2);
    EXPECT_EQ(network_->RequestedUnits().size(), 2u);
}

/// Counts the presses of a game's button.
class PressCounter final : public cv::Behaviour {
public:
    void Count() { ++count; }
    int count = 0;
};

/// A game's button over the whole screen, on a canvas of its own, which the house ad covers while it
/// shows.
PressCounter& GameButtonUnderTheAd(cv::Engine& engine) {
    cv::SceneObject& game = engine.CreateObject("GameCanvas");
    game.AddComponent<cv::Canvas>().SetScreenSize(Screen);
    cv::SceneObject& under = engine.CreateObject("GameButton", &game);
    under.AddComponent<cv::RectLayout>().SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    under.AddComponent<cv::Image>();
    auto& presses = under.AddComponent<PressCounter>();
    under.AddComponent<cv::Button>().OnClick().Add(&presses, &PressCounter::Count);
    return presses;
}

// The house ad covers the game: a tap on a game's button under it reaches nothing until it is closed.
TEST_F(InterAdTest, TheHouseAdTakesEveryPointerUntilItIsClosed) {
    LaunchWithAnAd();
    PressCounter& presses = GameButtonUnderTheAd(engine);
    auto tap = [&](Vec2 at) {
        router.PointerDown(Finger, at);
        router.PointerUp(Finger, at);
        Step();
    };
    const Vec2 centre{Screen.x * 0.5f, Screen.y * 0.5f};  // on the art
    const Vec2 edge{10.0f, Screen.y - 10.0f};             // beside it

    InterAd::Instance->ShowAd();
    const cv::RectF close = engine.FindByName("HouseAdCloseButton")->GetComponent<cv::RectLayout>()->ScreenRect();
    EXPECT_GE(close.w, 110.0f * Screen.y / 1080.0f) << "a finger-sized close control";
    EXPECT_LE(close.x + close.w, Screen.x);
    EXPECT_GE(close.y, 0.0f);
    tap(centre);
    tap(edge);
    EXPECT_EQ(presses.count, 0);
    TapClose();
    tap(edge);
    EXPECT_EQ(presses.count, 1);
}

class InterAdKeyTest : public InterAdTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(InterAdKeyTest, BackOrAcceptClosesTheHouseAd) {
    LaunchWithAnAd();
    InterAd::Instance->ShowAd();
    Step();
    cv::KeyboardState::SetKey(GetParam(), true);
    Step();
    cv::KeyboardState::SetKey(GetParam(), false);
    EXPECT_FALSE(AdOnScreen());
    Answer();
    EXPECT_EQ(AdLines().back(), "Loading the interstitial ad.") << "the close reached the ad";
}

// The close is that press's only work: a shortcut of the game's on the same key, whose button the ad
// covers, is not pressed by it, not even once the ad has gone in the same frame; the next press is its.
TEST_P(InterAdKeyTest, TheKeyThatClosesTheAdPressesNothingUnderIt) {
    LaunchWithAnAd();
    PressCounter& presses = GameButtonUnderTheAd(engine);
    cv::SceneObject& under = presses.Owner();
    cv::Button& button = *under.GetComponent<cv::Button>();
    auto& shortcut = under.AddComponent<System::KeyShortcut>();
    shortcut.key = GetParam();
    shortcut.buttons = {&button};
    InterAd::Instance->ShowAd();
    Step();
    cv::test::TapKeys(GetParam(), [this] { Step(); });
    EXPECT_FALSE(AdOnScreen());
    EXPECT_EQ(presses.count, 0);
    cv::test::TapKeys(GetParam(), [this] { Step(); });
    EXPECT_EQ(presses.count, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, InterAdKeyTest, ::testing::Values("Escape", "Return"));

// The menu that an exit loads under the ad shows its panels after the ad: still the arrows steer the
// ad, on top, and not the panel under it.
TEST_F(InterAdTest, TheArrowsSteerTheAdOverAPanelShownUnderItLater) {
    LaunchWithAnAd();
    InterAd::Instance->ShowAd();
    Step();
    cv::SceneObject& menu = engine.CreateObject("MenuCanvas");
    menu.AddComponent<cv::Canvas>().SetScreenSize(Screen);
    menu.AddComponent<cv::FocusNavigator>();
    cv::SceneObject& play = engine.CreateObject("PlayButton", &menu);
    play.AddComponent<cv::RectLayout>().SetSizeDelta({200.0f, 100.0f});
    play.AddComponent<cv::Image>();
    play.AddComponent<cv::Button>();
    Step();
    cv::test::TapKeys("Down", [this] { Step(); });
    cv::SceneObject* frame = engine.FindByName("FocusFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Parent()->Name(), "HouseAdCloseButton");
}

/// Notes when a wait of half a second of game time is over.
class HalfSecondWait final : public cv::Behaviour {
public:
    void Start() override { StartRoutine(Wait()); }
    bool over = false;

private:
    cv::Routine Wait() {
        co_await cv::WaitSeconds{0.5f};
        over = true;
    }
};

// The speed the game asked for before the ad and behind it, and the speed it runs at after the close.
struct Freeze {
    const char* what;
    float before;
    std::optional<float> behind;
    float after;
};
void PrintTo(const Freeze& f, std::ostream* os) { *os << f.what; }

class InterAdHoldTest : public InterAdTest, public ::testing::WithParamInterface<Freeze> {};

// A phone pauses the app under an interstitial: behind the house ad game time stands still, whatever
// the time scale, and no wait in game time ends. The game's own speed is left as the game sets it, so
// the close neither lifts the pause menu's or the shop's freeze nor undoes a change made behind it.
TEST_P(InterAdHoldTest, GameTimeStandsStillBehindTheAdAndTheGamesOwnSpeedIsKept) {
    const Freeze& f = GetParam();
    LaunchWithAnAd();
    cv::Time::SetTimeScale(f.before);
    const HalfSecondWait& wait = engine.CreateObject("Wait").AddComponent<HalfSecondWait>();
    InterAd::Instance->ShowAd();
    ASSERT_TRUE(AdOnScreen());
    if (f.behind) cv::Time::SetTimeScale(*f.behind);
    const double shownAt = cv::Time::GameTime();
    StepSeconds(3.0f);
    EXPECT_EQ(cv::Time::GameTime(), shownAt);
    EXPECT_FALSE(wait.over);
    TapClose();
    StepSeconds(1.0f);
    EXPECT_EQ(cv::Time::TimeScale(), f.after);
    EXPECT_EQ(wait.over, f.after > 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, InterAdHoldTest,
                         ::testing::Values(Freeze{"a running game runs on", 1.0f, std::nullopt, 1.0f},
                                           Freeze{"the shop's freeze stays", 0.0f, std::nullopt, 0.0f},
                                           Freeze{"a pause taken behind the ad holds", 1.0f, 0.0f, 0.0f},
                                           Freeze{"the menu's start behind the ad sets speed 1", 0.25f, 1.0f, 1.0f}));

class InterAdLoadFailureTest : public InterAdTest {
protected:
    InterAdLoadFailureTest() : InterAdTest({std::chrono::milliseconds{0}, true, false}) {}
};

// A failed load is logged at error level, asks for nothing more, and ShowAd stays silent until the
// next LoadAd; the game goes on meanwhile.
TEST_F(InterAdLoadFailureTest, AFailedLoadLogsOnceAndLeavesShowAdSilentUntilTheNextLoad) {
    LaunchWithAnAd();
    const std::vector<LogLine> lines = Lines();
    const auto failure = std::find_if(lines.begin(), lines.end(), [](const LogLine& l) { return l.level == cv::LogLevel::Error; });
    ASSERT_NE(failure, lines.end());
    EXPECT_EQ(failure->text, "interstitial ad failed to load an ad with error : Code: 3, Message: No fill.");

    ForgetLines();
    InterAd::Instance->ShowAd();
    Step(120);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(network_->RequestedUnits().size(), 1u) << "no retry of its own";

    InterAd::Instance->LoadAd();
    network_->WaitUntilIdle();
    EXPECT_EQ(network_->RequestedUnits().size(), 2u);
}

class InterAdOpenFailureTest : public InterAdTest {
protected:
    InterAdOpenFailureTest() : InterAdTest({std::chrono::milliseconds{0}, false, true}) {}
};

// An ad that cannot open is logged, counts as not shown, and a new one is asked for.
TEST_F(InterAdOpenFailureTest, AnAdThatFailsToOpenIsLoggedAndReplaced) {
    LaunchWithAnAd();
    InterAd::Instance->ShowAd();
    Answer();
    EXPECT_FALSE(AdOnScreen());
    const std::vector<std::string> lines = AdLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "Interstitial ad failed to open full screen content with error : Code: 1, Message: The ad could not be opened.");
    EXPECT_EQ(lines.back(), "Loading the interstitial ad.");
    EXPECT_EQ(InterAd::Instance->AdsShown(), 0);
}

struct UnitCase {
    bool isADKeyTest;
    const char* unit;
};

class InterAdUnitTest : public InterAdTest, public ::testing::WithParamInterface<UnitCase> {};

// The designer switch picks the unit for every request, the ones after a close included.
TEST_P(InterAdUnitTest, EveryRequestUsesTheUnitTheSwitchChooses) {
    isADKeyTest = GetParam().isADKeyTest;
    LaunchWithAnAd();
    InterAd::Instance->ShowAd();
    TapClose();
    Answer();
    network_->WaitUntilIdle();
    EXPECT_EQ(network_->RequestedUnits(), (std::vector<std::string>{GetParam().unit, GetParam().unit}));
    EXPECT_EQ(InterAd::Instance->InterstitialUnitId(), GetParam().unit);
}

INSTANTIATE_TEST_SUITE_P(Units, InterAdUnitTest, ::testing::Values(UnitCase{true, TestUnit}, UnitCase{false, ProductionUnit}),
                         [](const auto& info) { return std::string(info.param.isADKeyTest ? "Test" : "Production"); });

// The ad service outlives scene loads; the copy that the next load builds removes its whole object and
// the first instance, with its ad, stays the one everybody calls.
TEST_F(InterAdTest, TheAdServiceSurvivesSceneLoadsAndALaterCopyRemovesItself) {
    LaunchWithAnAd();
    InterAd* first = InterAd::Instance.Get();
    ASSERT_TRUE(engine.LoadSceneNow("Scene"));
    Step();

    EXPECT_EQ(InterAd::Instance.Get(), first);
    int services = 0;
    for (const auto& o : engine.Objects())
        if (o->IsAlive() && o->Name() == "AdService") ++services;
    EXPECT_EQ(services, 1);
    EXPECT_EQ(network_->Initializations(), 2) << "each copy starts the network, like the SDK allows";
    InterAd::Instance->ShowAd();
    EXPECT_TRUE(AdOnScreen()) << "the ad loaded in the first scene is still there";
}

// Leaving a game for the menu shows an ad about one time in seven: 7000 exits with an ad always ready
// show 1000 on average, with a standard deviation of 29.
TEST_F(InterAdTest, AboutOneExitToTheMenuInSevenShowsAnAd) {
    constexpr int Exits = 7000;
    engine.Scenes().Register("Menu", [](cv::Engine&) {});
    LaunchWithAnAd();
    int shown = 0;
    for (int i = 0; i < Exits; ++i) {
        engine.CreateObject("PauseMenu").AddComponent<PauseMenu>().OnMenuButtonClick();
        Step();  // the menu loads; the ad service stays
        if (!AdOnScreen()) continue;
        ++shown;
        TapClose();
        Answer();  // the close
        Answer();  // the next ad
    }
    EXPECT_GT(shown, 910);
    EXPECT_LT(shown, 1090);
    EXPECT_EQ(InterAd::Instance->AdsShown(), shown);
}

// A landing shows an ad about one time in three: 600 landings on the real landing panel, with an ad
// always ready, show 200 on average, with a standard deviation of 12. Each landing's load of the game
// brings a fresh panel.
class LandingAdTest : public InterAdTest {
protected:
    ~LandingAdTest() override { engine.DestroyAll(); }  // the store keeps a pointer to the choices

    DataBase::GameData choices;
};

TEST_F(LandingAdTest, AboutOneLandingInThreeShowsAnAd) {
    constexpr int Landings = 600;
    auto landingPanel = [&](cv::Engine& e) {
        cv::BuildScope scope(e);
        e.CreateObject("DataBase").AddComponent<DataBase::DB>(&choices);  // a later one leaves
        cv::SceneObject& canvas = e.CreateObject("MenuUI");
        canvas.AddComponent<cv::Canvas>().SetScreenSize(Screen);
        scenes::BuildLandingPanel(e, canvas, nullptr).root->SetActive(true);
    };
    engine.Scenes().Register("Game", [&](cv::Engine& e) {
        scenes::BuildLanguageService(e);  // the panel's words; the ad service stays from the first scene
        landingPanel(e);
    });
    LaunchWithAnAd();
    landingPanel(engine);
    cv::Ref<Menu::LandingSettings> panel;
    int shown = 0;
    for (int i = 0; i < Landings; ++i) {
        if (!panel) {
            Step();  // the panel's first frame
            panel = engine.FindByName("LandingSettingsPanel")->GetComponent<Menu::LandingSettings>();
        }
        panel->StartLanding();
        Step();
        if (AdOnScreen()) {
            ++shown;
            TapClose();
            Answer();  // the close
            Answer();  // the next ad
        }
        // A panel lands once: the next landing is the fresh panel's, after the game has loaded.
        for (int frame = 0; panel && frame < 100; ++frame) Step(1, 0.5f);
        ASSERT_FALSE(panel) << "landing " << i << " loaded the game";
    }
    EXPECT_GT(shown, 165);
    EXPECT_LT(shown, 235);
    EXPECT_EQ(InterAd::Instance->AdsShown(), shown);
}

/// The house ad drawn by the real renderer at 1280 x 720. Set CV_SCREENSHOT_DIR to keep the picture.
TEST_F(InterAdTest, TheHouseAdCoversTheScreenWithItsArtAndCloseControl) {
    std::unique_ptr<cv::Window> window = cv::Window::CreateHeadless(static_cast<int>(Screen.x), static_cast<int>(Screen.y));
    ASSERT_TRUE(window);
    cv::RenderSystem layers{window->GetRenderer()};
    LaunchWithAnAd();
    InterAd::Instance->ShowAd();
    cv::Canvas& canvas = *engine.FindByName("HouseAdCanvas")->GetComponent<cv::Canvas>();
    layers.AddLayer(canvas);
    layers.DrawFrame();
    const fs::path file = prefsFolder.Path() / "house_ad_1280x720.png";
    ASSERT_TRUE(window->GetRenderer().SaveScreenshot(file));
    layers.RemoveLayer(canvas);
    if (const char* keep = std::getenv("CV_SCREENSHOT_DIR"))
        fs::copy_file(file, fs::path(keep) / file.filename(), fs::copy_options::overwrite_existing);

    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const auto corner = pixel(4, static_cast<int>(Screen.y) - 4);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 60) << "the dark backdrop reaches the corners";
    const cv::RectF close = engine.FindByName("HouseAdCloseButton")->GetComponent<cv::RectLayout>()->ScreenRect();
    const auto button = pixel(static_cast<int>(close.x + close.w * 0.5f), static_cast<int>(close.y + close.h * 0.15f));
    EXPECT_GT(button[0] + button[1] + button[2], 150) << "the close control stands out from the backdrop";
    const cv::RectF art = engine.FindByName("HouseAdArt")->GetComponent<cv::RectLayout>()->ScreenRect();
    const auto frame = pixel(static_cast<int>(art.x + 3.0f), static_cast<int>(art.y + art.h * 0.5f));
    EXPECT_GT(frame[0], 200) << "the art's orange frame is drawn";
    EXPECT_LT(frame[2], 100);
    SDL_FreeSurface(rgba);
}

}  // namespace
