// Building the mine's 8,080 cells (the first frame of the game scene's generator and the physics
// step that brings the exposed colliders in) and tearing them down again, against creating and
// tearing down 8,080 bare scene objects at the same places, both measured in the same run. Also
// counts the heap allocations of building and tearing down the mine, per cell, and what the whole
// game scene holds after its first frame.
// Goals: the mine in at most 2 ms and at most 3 times the bare objects, teardown included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "Map/MapGenerator.h"
#include "Map/MineGrid.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "physics/PhysicsWorld.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "scenes/MineTemplates.h"
#include "scenes/Scenes.h"

#include "../support/CountedAllocations.h"

namespace {
using cv::bench::allocations;
}  // namespace

namespace {

using Clock = std::chrono::steady_clock;
using Map::MineGrid;

constexpr int Cells = MineGrid::Columns * MineGrid::Rows;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// A measured stretch: its time and the heap allocations made in it.
struct Cost {
    Clock::duration time{};
    long allocations = 0;
};

/// An engine with its physics world and the mine's templates, ready to generate on its next frame.
struct MineWorld {
    MineWorld() {
        scenes::EnsureStore(engine);
        scenes::mine::RegisterTemplates(engine);
        cv::BuildScope scope(engine);
        scenes::mine::ConfigureMapGenerator(engine.CreateObject("MapGenerator").AddComponent<Map::MapGenerator>());
    }
    cv::Engine engine;
    cv::PhysicsWorld world{engine};
};

Cost GenerateAndTearDownMine() {
    auto mine = std::make_unique<MineWorld>();
    const long before = allocations.load();
    const auto t0 = Clock::now();
    mine->engine.Frame(0.02f);  // the generator's first frame
    mine->engine.Frame(0.02f);  // the step that puts the exposed colliders into Box2D
    mine->engine.DestroyAll();  // as a scene change does
    mine->engine.Frame(0.02f);  // the flush that frees them
    return {Clock::now() - t0, allocations.load() - before};
}

Cost CreateAndTearDownBareObjects() {
    cv::Engine engine;
    const long before = allocations.load();
    const auto t0 = Clock::now();
    for (int x = 0; x < MineGrid::Columns; ++x)
        for (int y = 0; y < MineGrid::Rows; ++y)
            engine.CreateObject("cell").GetTransform().SetPosition({static_cast<float>(x), static_cast<float>(-y)});
    engine.DestroyAll();
    engine.Frame(0.02f);
    return {Clock::now() - t0, allocations.load() - before};
}

void BM_MineGenerationAgainstBareObjects(benchmark::State& state) {
    cv::Log::SetQuiet(true);
    std::vector<double> generation, bare;
    long mineAllocations = 0, bareAllocations = 0;
    const auto measure = [&](std::vector<double>& times, long& allocated, Cost (*run)()) {
        const Cost c = run();
        times.push_back(Milliseconds(c.time));
        allocated = c.allocations;
    };
    for (auto _ : state) {
        // Alternate which goes first: the first one after a pause pays for cold caches.
        if (generation.size() % 2 == 0) {
            measure(generation, mineAllocations, GenerateAndTearDownMine);
            measure(bare, bareAllocations, CreateAndTearDownBareObjects);
        } else {
            measure(bare, bareAllocations, CreateAndTearDownBareObjects);
            measure(generation, mineAllocations, GenerateAndTearDownMine);
        }
    }
    const double g = Median(generation), b = Median(bare);
    state.counters["generation_ms"] = g;
    state.counters["bare_ms"] = b;
    state.counters["ratio"] = g / b;
    state.counters["allocations_per_cell"] = static_cast<double>(mineAllocations) / Cells;
    state.counters["bare_allocations_per_cell"] = static_cast<double>(bareAllocations) / Cells;
}
BENCHMARK(BM_MineGenerationAgainstBareObjects)->Unit(benchmark::kMillisecond)->Iterations(30);

/// Scene objects and their components alive in the engine.
struct Census {
    int objects = 0;
    int components = 0;
};

Census Count(const cv::Engine& engine) {
    Census c;
    for (const auto& o : engine.Objects()) {
        if (!o->IsAlive()) continue;
        ++c.objects;
        c.components += static_cast<int>(o->Components().size());
    }
    return c;
}

// The whole game scene as the game loads it, through its first frame (the mine is built there).
void BM_GameSceneAfterItsFirstFrame(benchmark::State& state) {
    cv::Log::SetQuiet(true);
    cv::DataFolder::SetRoot(CV_BENCH_DATA_DIR);
    std::vector<double> frames;
    Census census;
    for (auto _ : state) {
        cv::PreferenceStore store;  // never opened: in memory
        store.SetInt("IsQTShowen", 1);
        cv::Prefs::Install(&store);
        {
            cv::Engine engine;
            cv::PhysicsWorld world(engine);
            scenes::RegisterAll(engine);
            scenes::EnsureStore(engine);
            engine.LoadSceneNow("Game");
            const auto t0 = Clock::now();
            engine.Frame(1.0f / 60.0f);
            frames.push_back(Milliseconds(Clock::now() - t0));
            census = Count(engine);
            engine.DestroyAll();
        }
        cv::Prefs::Install(nullptr);
    }
    state.counters["first_frame_ms"] = Median(frames);
    state.counters["objects"] = census.objects;
    state.counters["components"] = census.components;
}
BENCHMARK(BM_GameSceneAfterItsFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
