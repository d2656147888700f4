// Prints where the controls that the windowed test presses lie in a window of the given size: one
// "NAME X Y" line each, the control's centre in window pixels. The places come from the game's own
// scenes laid out headless on a screen of that size, so the test follows the layout wherever it goes.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Engine.h"
#include "core/Random.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "scenes/GameDataAsset.h"
#include "scenes/Scenes.h"
#include "support/TempFolder.h"
#include "ui/Canvas.h"
#include "ui/PointerRouter.h"
#include "ui/RectLayout.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int64_t Finger = 1;

/// The game's scenes on a screen of one size, with a finger that taps controls by name.
class Layout {
public:
    Layout(cv::Engine& engine, cv::Vec2 screen) : engine_(engine), screen_(screen) {}

    /// Runs the frames of `seconds`, laying every canvas out on the screen as a window's drawing does.
    void Run(float seconds) {
        for (int frame = 0; frame * FrameSeconds < seconds; ++frame) {
            for (cv::Canvas* canvas : cv::Canvas::Active()) canvas->SetScreenSize(screen_);
            engine_.Frame(FrameSeconds);
        }
    }
    /// Prints the control's centre; false when no such control is shown.
    bool Print(const char* name) {
        const cv::RectLayout* layout = Find(name);
        if (!layout) return false;
        const cv::RectF r = layout->ScreenRect();
        std::printf("%s %ld %ld\n", name, std::lround(r.x + r.w * 0.5f), std::lround(r.y + r.h * 0.5f));
        return true;
    }
    bool Tap(const char* name) {
        const cv::RectLayout* layout = Find(name);
        if (!layout) return false;
        const cv::RectF r = layout->ScreenRect();
        pointers_.PointerDown(Finger, {r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        pointers_.PointerUp(Finger, {r.x + r.w * 0.5f, r.y + r.h * 0.5f});
        Run(1.0f);
        return true;
    }

private:
    const cv::RectLayout* Find(const char* name) {
        const cv::SceneObject* o = engine_.FindByName(name);
        const cv::RectLayout* layout = o ? o->GetComponent<cv::RectLayout>() : nullptr;
        if (!layout) std::fprintf(stderr, "window-layout: no control named %s is shown\n", name);
        return layout;
    }

    cv::Engine& engine_;
    cv::Vec2 screen_;
    cv::PointerRouter pointers_;
};

bool PrintAll(cv::Engine& engine, cv::Vec2 screen) {
    Layout layout(engine, screen);
    engine.LoadSceneNow("Menu");
    layout.Run(1.0f);
    if (!layout.Print("PlayButton") || !layout.Print("ExitButton") || !layout.Tap("PlayButton")) return false;
    if (!layout.Print("Planet2") || !layout.Print("LandButton")) return false;

    // The game as the landing starts it, on a first launch: the tip first, then the corner's pause.
    scenes::GameDataAsset().SetChosenPlanet(2);
    scenes::GameDataAsset().chosenUpgrade = -1;
    scenes::EnsureStore(engine);
    engine.LoadSceneNow("Game");
    layout.Run(1.0f);
    if (!layout.Print("QuickTipOKButton") || !layout.Tap("QuickTipOKButton")) return false;
    if (!layout.Print("PauseButton") || !layout.Tap("PauseButton")) return false;
    return layout.Print("PauseMenuButton");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window-layout WIDTH HEIGHT\n");
        return 2;
    }
    const cv::Vec2 screen{std::stof(argv[1]), std::stof(argv[2])};
    cv::DataFolder::SetRoot(CV_DATA_DIR);
    cv::Random::Seed(1);
    const cv::test::TempFolder prefsFolder;
    cv::PreferenceStore store;
    store.Open(prefsFolder.Path());
    store.SetString("Language", "en_US");
    cv::Prefs::Install(&store);
    bool printed = false;
    {
        cv::Engine engine;
        scenes::RegisterAll(engine);
        printed = PrintAll(engine, screen);
        engine.DestroyAll();
    }
    cv::Prefs::Install(nullptr);
    return printed ? 0 : 1;
}
