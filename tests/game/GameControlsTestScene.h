#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "Localization/LocalizationManager.h"
#include "NamedObject.h"
#include "QuickTip.h"
#include "core/SceneObject.h"
#include "core/Time.h"
#include "platform/DataFolder.h"
#include "scenes/GameControls.h"
#include "scenes/LanguageService.h"
#include "support/GameTest.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/KeyboardState.h"
#include "ui/PointerRouter.h"
#include "ui/RectLayout.h"

namespace cv::test {

/// A "Game" scene of the language service, the in-game controls and a stand-in for the defence
/// interface's game-over panel (a shade, its window and a restart button, as that interface names
/// them), on a 1280 x 720 screen in English; the store is kept across loads, as the menu's is.
/// "Menu" only notes that it was loaded. Launch() loads "Game" as a landing would.
class GameControlsTestScene : public GameTest {
protected:
    static constexpr Vec2 Screen{1280.0f, 720.0f};
    static constexpr int64_t Finger = 3;
    static constexpr int PanelFadeFrames = 12;  // a panel's fade-out, and a little more

    GameControlsTestScene() : previousRoot_(DataFolder::Root()) {
        DataFolder::SetRoot(ShippedData());
        KeyboardState::Clear();
        store.SetString(Localization::LocalizationManager::LanguageKey, "en_US");
        landing.SetChosenPlanet(1);
        engine.Scenes().Register("Game", [this](Engine&) {
            journal.push_back("Game");
            BuildGame();
        });
        engine.Scenes().Register("Menu", [this](Engine&) { journal.push_back("Menu"); });
    }
    ~GameControlsTestScene() override {
        KeyboardState::Clear();
        Time::SetTimeScale(1.0f);
        Time::SetFixedDeltaTime(0.02f);
        DataFolder::SetRoot(previousRoot_);
    }

    /// Loads "Game" and runs its first frame.
    void Launch() {
        engine.LoadSceneNow("Game");
        Step();
    }
    /// The tip has opened by itself in an earlier game.
    void TipSeenBefore() { store.SetInt(QuickTip::ShownKey, 1); }

    SceneObject& Named(std::string_view name) { return NamedObject(engine, name); }
    bool Shown(std::string_view name) { return Named(name).ActiveInHierarchy(); }
    RectF RectOf(std::string_view name) { return Named(name).GetComponent<RectLayout>()->ScreenRect(); }
    Vec2 CentreOf(std::string_view name) {
        const RectF r = RectOf(name);
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    /// A finger down and up on the element's centre, then a frame.
    void Tap(std::string_view name) {
        const Vec2 at = CentreOf(name);
        router.PointerDown(Finger, at);
        router.PointerUp(Finger, at);
        Step();
    }
    /// A key pressed for one frame and let go.
    void PressKey(const char* key) {
        KeyboardState::SetKey(key, true);
        Step();
        KeyboardState::SetKey(key, false);
        Step();
    }

    DataBase::GameData landing;
    PointerRouter router;
    scenes::GameControls controls;

private:
    static std::filesystem::path ShippedData() {
        const std::filesystem::path built = CV_TEST_DATA_DIR;
        if (std::filesystem::is_directory(built / "Languages") && std::filesystem::is_directory(built / "sprites")) return built;
        return std::filesystem::path(CV_SOURCE_TESTDATA_DIR).parent_path().parent_path() / "data";
    }

    void BuildGame() {
        BuildScope scope(engine);
        scenes::BuildLanguageService(engine);
        engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&landing);  // a later one leaves
        SceneObject& canvas = engine.CreateObject("GameCanvas");
        canvas.AddComponent<Canvas>().SetScreenSize(Screen);
        controls = scenes::BuildGameControls(engine, canvas, GameOverPanel(canvas));
    }
    SceneObject& GameOverPanel(SceneObject& canvas) {
        SceneObject& shade = engine.CreateObject("GameOverPanel", &canvas);
        auto& cover = shade.AddComponent<RectLayout>();
        cover.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        cover.SetSizeDelta({0.0f, 0.0f});
        shade.AddComponent<Image>();
        SceneObject& window = engine.CreateObject("GameOverWindow", &shade);
        window.AddComponent<RectLayout>().SetSizeDelta({1040.0f, 520.0f});
        SceneObject& restart = engine.CreateObject("GameOverRestartButton", &window);
        auto& place = restart.AddComponent<RectLayout>();
        place.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        place.SetPivot({0.5f, 0.0f});
        place.SetAnchoredPosition({0.0f, 60.0f});
        place.SetSizeDelta({460.0f, 128.0f});
        restart.AddComponent<Image>();
        restart.AddComponent<Button>();
        shade.SetActive(false);
        return shade;
    }

    std::filesystem::path previousRoot_;
};

}  // namespace cv::test
