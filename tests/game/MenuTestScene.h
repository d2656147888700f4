#pragma once
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "DataBase/DB.h"
#include "core/Time.h"
#include "platform/DataFolder.h"
#include "scenes/GameDataAsset.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"
#include "ui/Canvas.h"
#include "ui/PointerRouter.h"
#include "ui/RectLayout.h"

namespace cv::test {

/// The real "Menu" scene over the build's data folder, in English, on a 1280 x 720 screen, with a
/// finger that taps elements by name through the pointer router.
class MenuTestScene : public GameTest {
protected:
    static constexpr int64_t Finger = 3;
    static constexpr Vec2 Screen{1280.0f, 720.0f};

    MenuTestScene() : previousRoot_(DataFolder::Root()) {
        // The desktop ad answers on its own thread after a real-time delay; a test that steps frames
        // must not meet it, whatever delay the shell around the test asks for.
        if (const char* delay = std::getenv(AdDelay)) previousAdDelay_ = delay;
        setenv(AdDelay, "60000", 1);
        DataFolder::SetRoot(CV_TEST_DATA_DIR);
        store.SetString("Language", "en_US");
        scenes::RegisterAll(engine);
        scenes::GameDataAsset().SetChosenPlanet(0);
        scenes::GameDataAsset().chosenUpgrade = -1;
    }
    ~MenuTestScene() override {
        Time::SetTimeScale(1.0f);
        DataFolder::SetRoot(previousRoot_);
        if (previousAdDelay_) setenv(AdDelay, previousAdDelay_->c_str(), 1);
        else unsetenv(AdDelay);
    }

    /// Opens the menu and runs its first frames.
    void OpenMenu() {
        engine.LoadSceneNow("Menu");
        for (Canvas* canvas : Canvas::Active()) canvas->SetScreenSize(Screen);
        Step(2);
    }

    SceneObject& Named(const std::string& name) {
        SceneObject* o = engine.FindByName(name);
        if (!o) throw std::runtime_error("no active object named " + name);
        return *o;
    }
    bool Shown(const std::string& name) { return engine.FindByName(name) != nullptr; }
    /// A finger down and up on the element's centre, then a frame.
    void Tap(const std::string& name) { Tap(Named(name)); }
    void Tap(SceneObject& element) {
        const RectF r = element.GetComponent<RectLayout>()->ScreenRect();
        const Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        router.PointerDown(Finger, at);
        router.PointerUp(Finger, at);
        Step();
    }

    PointerRouter router;

private:
    std::filesystem::path previousRoot_;
    std::optional<std::string> previousAdDelay_;
    static constexpr const char* AdDelay = "CINDERVAULT_AD_DELAY_MS";
};

}  // namespace cv::test
