// One physics step of a mine: 8,080 block colliders of which the exposed 300 are switched on, and 50
// bodies flying around inside them, against the same step with only the 300 blocks ever created.
// The switched-off blocks should cost (almost) nothing: "time_ratio" is mine / baseline, the goal
// <= 1.10. The two worlds live side by side and take turns, a batch of steps each, the first turn
// alternating, so both see the same machine load; nothing is switched on or off while they run.
// "instruction_ratio" comes from the hardware counters where the machine has them; elsewhere
// bench/physics/instruction_ratio.sh counts both cases under callgrind.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "InstructionCounter.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "physics/BoxCollider2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/RigidBody2D.h"

namespace {

using namespace cv;
using Clock = std::chrono::steady_clock;

constexpr int GridWidth = 80;
constexpr int GridHeight = 101;   // 8,080 cells
constexpr int Ring = 76;          // the exposed shell: a 76 x 76 ring of 300 cells
constexpr int Bodies = 50;
constexpr float Step = 0.02f;
constexpr int StepsPerTurn = 50;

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

/// What one case has cost so far.
struct Tally {
    double seconds = 0.0;
    long steps = 0;
    long long instructions = 0;
};

void Turn(Mine& mine, Tally& tally, bench::InstructionCounter& counter) {
    counter.Start();
    const auto t0 = Clock::now();
    for (int i = 0; i < StepsPerTurn; ++i) mine.engine.Frame(Step);
    tally.seconds += std::chrono::duration<double>(Clock::now() - t0).count();
    tally.instructions += counter.Stop();
    tally.steps += StepsPerTurn;
}
// Apart and never merged, so callgrind can tell the two cases' instructions apart.
[[gnu::noipa]] void TurnOfTheBaseline(Mine& mine, Tally& tally, bench::InstructionCounter& counter) {
    Turn(mine, tally, counter);
}
[[gnu::noipa]] void TurnOfTheMine(Mine& mine, Tally& tally, bench::InstructionCounter& counter) {
    Turn(mine, tally, counter);
}

void BM_MineWithHiddenBlocksAgainstExposedOnly(benchmark::State& state) {
    Log::SetQuiet(true);  // two worlds side by side are announced as an error
    auto baseline = std::make_unique<Mine>(false);
    auto mine = std::make_unique<Mine>(true);
    bench::InstructionCounter counter;
    Tally base, full;
    bool baselineFirst = true;
    for (auto _ : state) {
        if (baselineFirst) {
            TurnOfTheBaseline(*baseline, base, counter);
            TurnOfTheMine(*mine, full, counter);
        } else {
            TurnOfTheMine(*mine, full, counter);
            TurnOfTheBaseline(*baseline, base, counter);
        }
        baselineFirst = !baselineFirst;
    }
    const double baseUs = base.seconds / double(base.steps) * 1e6;
    const double fullUs = full.seconds / double(full.steps) * 1e6;
    state.counters["us_per_step_exposed_only"] = baseUs;
    state.counters["us_per_step_with_hidden"] = fullUs;
    state.counters["time_ratio"] = fullUs / baseUs;
    if (counter.Available() && base.instructions > 0)
        state.counters["instruction_ratio"] = double(full.instructions) / double(base.instructions);
    state.counters["fixtures"] = mine->world.FixtureCount();
    state.counters["enabled_blocks"] = mine->enabled;
}
BENCHMARK(BM_MineWithHiddenBlocksAgainstExposedOnly)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace

BENCHMARK_MAIN();
