// Frame cost of the software renderer at 1280x720, the slowest backend the game runs on.
// - 5,000 sprites in view, against an empty frame (clear and present) measured alternately.
// - The 8,080-block mine with a camera that sees a few hundred blocks, against a scene holding
//   only the blocks in view: the ratio (goal: at most 1.3) is what the off-screen blocks cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "platform/DataFolder.h"
#include "render/Camera.h"
#include "render/RenderSystem.h"
#include "render/SpriteRenderer.h"
#include "render/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const Blocks[] = {"sprites/blocks/soil.svg", "sprites/blocks/stone.svg", "sprites/blocks/basalt.svg",
                              "sprites/blocks/stone_gold.svg", "sprites/blocks/soil_sapphire.svg"};

/// A headless 1280x720 scene with a camera showing 17.8 x 10 world units around `look`. Blocks go
/// under one of two parents, so a whole group can leave the frame (engines, and so the drawn
/// lists, exist one at a time; the baseline is the same scene with a group switched off).
struct Scene {
    explicit Scene(cv::Vec2 look) {
        cv::Log::SetQuiet(true);
        cv::DataFolder::SetRoot(CV_SOURCE_DATA_DIR);
        cv::SceneObject& c = engine.CreateObject("camera");
        c.GetTransform().SetPosition(look);
        c.AddComponent<cv::Camera>();
    }
    void AddBlock(cv::SceneObject& group, cv::Vec2 at, float size, int kind) {
        cv::SceneObject& o = engine.CreateObject("block", &group);
        o.GetTransform().SetPosition(at);
        o.AddComponent<cv::SpriteRenderer>(Blocks[kind % 5], cv::Vec2{size, size});
    }
    Clock::duration TimeFrame() {
        const auto t0 = Clock::now();
        system.RenderFrame();
        return Clock::now() - t0;
    }

    std::unique_ptr<cv::Window> window = cv::Window::CreateHeadless(1280, 720);
    cv::RenderSystem system{window->GetRenderer()};
    cv::Engine engine;
    cv::SceneObject& kept = engine.CreateObject("kept");
    cv::SceneObject& dropped = engine.CreateObject("dropped");
};

void Report(benchmark::State& state, Clock::duration measured, Clock::duration baseline, long frames) {
    using Ms = std::chrono::duration<double, std::milli>;
    state.counters["ratio"] = static_cast<double>(measured.count()) / static_cast<double>(baseline.count());
    state.counters["frame_ms"] = Ms(measured).count() / static_cast<double>(frames);
    state.counters["baseline_ms"] = Ms(baseline).count() / static_cast<double>(frames);
}

/// Times frames with the dropped group on and off in turn (the first frame after a switch pays
/// for cold caches, so the order alternates too).
void Compare(benchmark::State& state, Scene& scene) {
    Clock::duration withAll{}, withKept{};
    long frames = 0;
    auto timeWith = [&](bool all) {
        scene.dropped.SetActive(all);
        (all ? withAll : withKept) += scene.TimeFrame();
    };
    int drawn = 0;
    for (auto _ : state) {
        const bool allFirst = frames % 2 == 0;
        timeWith(allFirst);
        if (allFirst) drawn = scene.system.DrawnLastFrame();
        timeWith(!allFirst);
        if (!allFirst) drawn = scene.system.DrawnLastFrame();
        ++frames;
    }
    state.counters["drawn"] = drawn;
    Report(state, withAll, withKept, frames);
}

void BM_FiveThousandSpritesAgainstEmptyFrame(benchmark::State& state) {
    Scene scene({0.0f, 0.0f});
    for (int i = 0; i < 5000; ++i)  // a 100 x 50 grid over the view, 0.3 units each
        scene.AddBlock(scene.dropped, {-8.9f + (i % 100) * 0.178f, -5.0f + (i / 100) * 0.2f}, 0.3f, i);
    Compare(state, scene);
}
BENCHMARK(BM_FiveThousandSpritesAgainstEmptyFrame)->Unit(benchmark::kMillisecond);

void BM_MineCullingAgainstVisibleBlocksOnly(benchmark::State& state) {
    // 80 columns by 101 rows below the surface; the camera looks at the top left part of it.
    constexpr int Columns = 80;
    constexpr int Rows = 101;
    const cv::Vec2 look{8.0f, -4.0f};
    Scene scene(look);
    for (int i = 0; i < Columns * Rows; ++i) {
        const cv::Vec2 at{static_cast<float>(i % Columns), -static_cast<float>(i / Columns)};
        const bool inView = std::abs(at.x - look.x) < 10.0f && std::abs(at.y - look.y) < 6.0f;
        scene.AddBlock(inView ? scene.kept : scene.dropped, at, 1.0f, i);
    }
    Compare(state, scene);
}
BENCHMARK(BM_MineCullingAgainstVisibleBlocksOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
