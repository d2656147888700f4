// Generating the mine's 8,080 cells with their physics (the first frame of the game scene's generator
// and the physics step that brings the exposed colliders in) against creating 8,080 bare scene
// objects at the same places, both measured in the same run.
// Reports the medians and their ratio (goals: generation under 15 ms, at most 3 times the baseline).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Map/MapGenerator.h"
#include "Map/MineGrid.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "physics/PhysicsWorld.h"
#include "scenes/MineTemplates.h"
#include "scenes/Scenes.h"

namespace {

using Clock = std::chrono::steady_clock;
using Map::MineGrid;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

Clock::duration GenerateMine() {
    cv::Engine engine;
    cv::PhysicsWorld world(engine);
    scenes::EnsureStore(engine);
    scenes::mine::RegisterTemplates(engine);
    {
        cv::BuildScope scope(engine);
        scenes::mine::ConfigureMapGenerator(engine.CreateObject("MapGenerator").AddComponent<Map::MapGenerator>());
    }
    const auto t0 = Clock::now();
    engine.Frame(0.02f);  // the generator's first frame
    engine.Frame(0.02f);  // the step that puts the exposed colliders into Box2D
    return Clock::now() - t0;
}

Clock::duration CreateBareObjects() {
    cv::Engine engine;
    const auto t0 = Clock::now();
    for (int x = 0; x < MineGrid::Columns; ++x)
        for (int y = 0; y < MineGrid::Rows; ++y)
            engine.CreateObject("cell").GetTransform().SetPosition({static_cast<float>(x), static_cast<float>(-y)});
    return Clock::now() - t0;
}

void BM_MineGenerationAgainstBareObjects(benchmark::State& state) {
    cv::Log::SetQuiet(true);
    std::vector<double> generation, bare;
    for (auto _ : state) {
        // Alternate which goes first: the first one after a pause pays for cold caches.
        if (generation.size() % 2 == 0) {
            generation.push_back(Milliseconds(GenerateMine()));
            bare.push_back(Milliseconds(CreateBareObjects()));
        } else {
            bare.push_back(Milliseconds(CreateBareObjects()));
            generation.push_back(Milliseconds(GenerateMine()));
        }
    }
    const double g = Median(generation), b = Median(bare);
    state.counters["generation_ms"] = g;
    state.counters["bare_ms"] = b;
    state.counters["ratio"] = g / b;
}
BENCHMARK(BM_MineGenerationAgainstBareObjects)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
