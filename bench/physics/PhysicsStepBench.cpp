// One physics step of a mine: 8,080 block colliders of which the exposed 300 are switched on, and 50
// bodies flying around inside them, against the same step with only the 300 blocks ever created.
// The switched-off blocks should cost (almost) nothing: "ratio" is mine / baseline, the goal <= 1.10.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "core/Engine.h"
#include "physics/BoxCollider2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/RigidBody2D.h"

namespace {

using namespace cv;

constexpr int GridWidth = 80;
constexpr int GridHeight = 101;   // 8,080 cells
constexpr int Ring = 76;          // the exposed shell: a 76 x 76 ring of 300 cells
constexpr int Bodies = 50;
constexpr float Step = 0.02f;

bool OnRing(int x, int y) {
    const bool inside = x >= 0 && x < Ring && y >= 0 && y < Ring;
    return inside && (x == 0 || y == 0 || x == Ring - 1 || y == Ring - 1);
}

/// An engine, its world and the scene; the bodies bounce without friction so the load never settles.
struct Mine {
    explicit Mine(bool withHiddenBlocks) {
        int on = 0;
        for (int y = 0; y < GridHeight; ++y)
            for (int x = 0; x < GridWidth; ++x) {
                const bool exposed = OnRing(x, y);
                if (!exposed && !withHiddenBlocks) continue;
                SceneObject& block = engine.CreateObject("Block");
                block.GetTransform().SetPosition({float(x), float(y)});
                block.AddComponent<BoxCollider2D>().SetEnabled(exposed);
                on += exposed;
            }
        for (int i = 0; i < Bodies; ++i) {
            SceneObject& o = engine.CreateObject("Piece");
            o.GetTransform().SetPosition({5.0f + float(i % 10) * 6.5f, 5.0f + float(i / 10) * 12.0f});
            BoxCollider2D& c = o.AddComponent<BoxCollider2D>();
            c.SetSize({0.8f, 0.8f});
            c.SetFriction(0.0f);
            c.SetBounciness(1.0f);
            RigidBody2D& rb = o.AddComponent<RigidBody2D>();
            rb.SetGravityScale(0.0f);
            rb.SetVelocity({3.0f + float(i % 7), -4.0f + float(i % 5) * 2.0f});
        }
        enabled = on;
        for (int i = 0; i < 100; ++i) engine.Frame(Step);  // everything in the world, contacts made
    }
    Engine engine;
    PhysicsWorld world{engine};
    int enabled = 0;
};

double baselineNanoseconds = 0.0;

double TimeSteps(benchmark::State& state, Mine& mine) {
    const auto start = std::chrono::steady_clock::now();
    int64_t steps = 0;
    for (auto _ : state) {
        mine.engine.Frame(Step);
        ++steps;
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    return steps ? elapsed.count() / double(steps) : 0.0;
}

void BM_StepOnlyExposedBlocks(benchmark::State& state) {
    auto mine = std::make_unique<Mine>(false);
    baselineNanoseconds = TimeSteps(state, *mine);
    state.counters["fixtures"] = mine->world.FixtureCount();
}

void BM_StepMineWithHiddenBlocks(benchmark::State& state) {
    auto mine = std::make_unique<Mine>(true);
    const double ns = TimeSteps(state, *mine);
    state.counters["fixtures"] = mine->world.FixtureCount();
    state.counters["enabled_blocks"] = mine->enabled;
    if (baselineNanoseconds > 0.0) state.counters["ratio"] = ns / baselineNanoseconds;
}

// Registered in this order: the baseline runs first and the mine reports its ratio to it.
BENCHMARK(BM_StepOnlyExposedBlocks)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_StepMineWithHiddenBlocks)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
