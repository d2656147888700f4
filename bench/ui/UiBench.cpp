// One frame of a canvas holding 1,000 unchanged text labels against one frame of a canvas holding
// 1,000 plain images, drawn by the SDL software renderer on a headless 1920x1080 screen.
// Reports the time ratio labels/images and the label renders per frame (goal: 0 once warm).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/SceneObject.h"
#include "platform/DataFolder.h"
#include "render/Window.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectLayout.h"
#include "ui/Text.h"

namespace cv {
namespace {

constexpr int Count = 1000;

/// A canvas with a 40x25 grid of elements, each made by `fill`.
template <class Fill>
Canvas& Grid(Engine& engine, const char* name, Fill fill) {
    SceneObject& root = engine.CreateObject(name);
    Canvas& canvas = root.AddComponent<Canvas>();
    for (int i = 0; i < Count; ++i) {
        SceneObject& cell = engine.CreateObject("cell" + std::to_string(i), &root);
        RectLayout& layout = cell.AddComponent<RectLayout>();
        layout.SetAnchors({0, 0}, {0, 0});
        layout.SetPivot({0, 0});
        layout.SetSizeDelta({46, 40});
        layout.SetAnchoredPosition({static_cast<float>(i % 40) * 48.0f, static_cast<float>(i / 40) * 43.0f});
        fill(cell, i);
    }
    return canvas;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void LabelsAgainstImages(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // headless: no screen needed
    DataFolder::SetRoot(CV_BENCH_DATA_DIR);
    std::unique_ptr<Window> window = Window::CreateHeadless(1920, 1080);
    Renderer& renderer = window->GetRenderer();
    Engine engine;
    Canvas& labels = Grid(engine, "labels", [](SceneObject& cell, int i) {
        Text& text = cell.AddComponent<Text>();
        text.SetText(std::to_string(i % 97) + " ore");
        text.SetFontSize(16);
    });
    Canvas& images = Grid(engine, "images", [](SceneObject& cell, int i) {
        cell.AddComponent<Image>().SetColor(Color::Hex(0x203040 + static_cast<uint32_t>(i)));
    });
    labels.Draw(renderer);  // the first frame renders every label once

    const uint64_t rendersBefore = Text::TotalRenderCount();
    double labelSeconds = 0.0;
    double imageSeconds = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        labels.Draw(renderer);
        const auto t1 = std::chrono::steady_clock::now();
        images.Draw(renderer);
        const auto t2 = std::chrono::steady_clock::now();
        labelSeconds += Seconds(t1 - t0);
        imageSeconds += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t1 - t0));
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["label_renders_per_frame"] = static_cast<double>(Text::TotalRenderCount() - rendersBefore) / frames;
    state.counters["labels_ms"] = labelSeconds / frames * 1e3;
    state.counters["images_ms"] = imageSeconds / frames * 1e3;
    state.counters["labels_vs_images"] = imageSeconds > 0.0 ? labelSeconds / imageSeconds : 0.0;
}
BENCHMARK(LabelsAgainstImages)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cv

BENCHMARK_MAIN();
