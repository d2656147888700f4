// Cost of drawing one real frame of the game (the shelter view two seconds after landing, with its
// user interface, once its pictures have been rasterised at their size) in the software renderer at 1280x720, at high and low graphics quality, against an
// empty frame (clear and present) timed alternately in the same run. Also the first frame of the
// game, which rasterises its pictures: with an empty folder of kept pictures (the first launch) and
// with the folder the first launch left (every launch after it), against the frame after it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "CanvasLayer.h"
#include "DataBase/DB.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/Random.h"
#include "physics/PhysicsWorld.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "render/RenderSystem.h"
#include "render/SizedPicture.h"
#include "render/Window.h"
#include "scenes/GameDataAsset.h"
#include "scenes/Scenes.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;
constexpr auto WarmFrames = static_cast<int>(cv::SizedPicture::SettleFrames);

/// The game as `--headless --scene Game --seed 1` runs it at one graphics quality, with the
/// preferences (and the pictures kept on disk) in a fresh folder or in the one left before.
struct GameScene {
    explicit GameScene(int quality, bool freshFolder = true) {
        cv::Log::SetQuiet(true);
        cv::DataFolder::SetRoot(CV_BENCH_DATA_DIR);
        if (freshFolder) std::filesystem::remove_all(PrefsFolder);
        store.Open(PrefsFolder);
        store.SetInt("IsQTShowen", 1);
        store.SetInt("GraphicsQuality", quality);
        cv::Prefs::Install(&store);
        system.AddLayer(canvases);
        cv::Random::Seed(1);
        scenes::RegisterAll(engine);
        scenes::GameDataAsset().SetChosenPlanet(-1);
        scenes::EnsureStore(engine);
        engine.LoadSceneNow("Game");
    }
    ~GameScene() {
        engine.DestroyAll();
        system.RemoveLayer(canvases);
        cv::Prefs::Install(nullptr);
    }
    Clock::duration Step(bool draw) {
        engine.Frame(1.0f / 60.0f);
        if (!draw) return {};
        const auto t0 = Clock::now();
        system.RenderFrame();
        return Clock::now() - t0;
    }
    Clock::duration EmptyFrame() {
        const auto t0 = Clock::now();
        cv::Renderer& renderer = window->GetRenderer();
        renderer.Clear(cv::Color::Black());
        renderer.Present();
        return Clock::now() - t0;
    }

    static inline const std::filesystem::path PrefsFolder = "/tmp/cindervault-bench-game-frame";
    cv::PreferenceStore store;
    std::unique_ptr<cv::Window> window = cv::Window::CreateHeadless(1280, 720);
    cv::RenderSystem system{window->GetRenderer()};
    app::CanvasLayer canvases;
    cv::Engine engine;
    cv::PhysicsWorld world{engine};
};

void BM_GameFrameAgainstEmptyFrame(benchmark::State& state) {
    GameScene scene(static_cast<int>(state.range(0)));
    const Clock::duration first = scene.Step(true);
    for (int i = 1; i < 120; ++i) scene.Step(false);  // two seconds later: the view has settled
    // Pictures are rasterised at their size on screen once it holds: a few drawn frames first, so
    // the timed ones are the game's steady frames.
    for (int i = 0; i < WarmFrames; ++i) scene.Step(true);
    Clock::duration game{}, empty{};
    long frames = 0;
    cv::DrawStats drawn{};
    for (auto _ : state) {
        const cv::DrawStats before = scene.window->GetRenderer().Stats();
        game += scene.Step(true);
        const cv::DrawStats& after = scene.window->GetRenderer().Stats();
        drawn = {after.copies - before.copies,
                 after.scaledCopies - before.scaledCopies,
                 after.blendedCopies - before.blendedCopies,
                 after.copiedPixels - before.copiedPixels,
                 after.onScreenCopies - before.onScreenCopies,
                 after.onScreenFills - before.onScreenFills,
                 after.skippedClears - before.skippedClears};
        empty += scene.EmptyFrame();
        ++frames;
    }
    state.counters["copies"] = static_cast<double>(drawn.copies);
    state.counters["scaled_copies"] = static_cast<double>(drawn.scaledCopies);
    state.counters["copied_mpx"] = drawn.copiedPixels / 1e6;
    state.counters["on_screen_copies"] = static_cast<double>(drawn.onScreenCopies);
    state.counters["skipped_clears"] = static_cast<double>(drawn.skippedClears);
    state.counters["first_frame_ms"] = Ms(first).count();
    state.counters["frame_ms"] = Ms(game).count() / static_cast<double>(frames);
    state.counters["baseline_ms"] = Ms(empty).count() / static_cast<double>(frames);
    state.counters["ratio"] = static_cast<double>(game.count()) / static_cast<double>(empty.count());
}
BENCHMARK(BM_GameFrameAgainstEmptyFrame)
    ->ArgName("quality")
    ->Arg(DataBase::DB::HighGraphicsQuality)
    ->Arg(DataBase::DB::LowGraphicsQuality)
    ->Unit(benchmark::kMillisecond);

void BM_FirstGameFrameWithAndWithoutKeptPictures(benchmark::State& state) {
    Clock::duration cold{}, warm{}, next{};
    long runs = 0;
    for (auto _ : state) {
        {
            GameScene first(DataBase::DB::HighGraphicsQuality, true);
            cold += first.Step(true);
        }
        GameScene later(DataBase::DB::HighGraphicsQuality, false);
        warm += later.Step(true);
        next += later.Step(true);
        ++runs;
    }
    state.counters["first_launch_ms"] = Ms(cold).count() / static_cast<double>(runs);
    state.counters["later_launch_ms"] = Ms(warm).count() / static_cast<double>(runs);
    state.counters["baseline_ms"] = Ms(next).count() / static_cast<double>(runs);
}
BENCHMARK(BM_FirstGameFrameWithAndWithoutKeptPictures)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
