// The mining frame deep in a real mine: the game scene built by the game's own builders (generator,
// shelter, miner, defence), the first launch's tip seen, and the miner sent down the elevator to dig a
// winding gallery through the generated mine as a player would, towing what it digs out. Measured
// while it goes on digging along the same route: the whole frame (update and physics, no drawing)
// and the physics step alone. The baseline is the frame of the miner's part of the scene with 40
// towed resources in the open, without any mine, measured in the same run.
// Goals: the physics step deep in the mine at most 0.15 ms, the frame under 0.3 ms. To count the
// measured frames' instructions: valgrind --tool=callgrind --toggle-collect='*MeasureFrames*'.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "RunStats.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/PhysicsStepper.h"
#include "core/Random.h"
#include "core/SceneObject.h"
#include "physics/PhysicsWorld.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "scenes/MinerTemplates.h"
#include "scenes/Scenes.h"
#include "ui/GamepadState.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float PhysicsStep = 0.02f;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// Sits between the engine and the physics world to time each step.
class TimedSteps final : public cv::PhysicsStepper {
public:
    explicit TimedSteps(cv::PhysicsWorld& world) : world_(world) {}
    void Step(float seconds) override {
        const auto t0 = Clock::now();
        world_.Step(seconds);
        seconds_ += Seconds(Clock::now() - t0);
        ++steps_;
    }
    void Reset() { seconds_ = 0.0, steps_ = 0; }
    double MsPerStep() const { return steps_ ? seconds_ / static_cast<double>(steps_) * 1000.0 : 0.0; }

private:
    cv::PhysicsWorld& world_;
    double seconds_ = 0.0;
    long steps_ = 0;
};

/// The digging route: down the elevator, then a serpentine of galleries 40 cells long joined by
/// shafts 5 cells deep, the way a player works a seam. Each leg ends where it aims (or after a while,
/// should the miner stick), so the same cells are dug whatever the small differences in the pieces'
/// flight.
struct Leg {
    cv::Vec2 direction;
    cv::Vec2 target;  // only the coordinate along the direction counts
};
Leg RouteLeg(int n) {
    if (n == 0) return {{0.0f, -1.0f}, {0.0f, -16.0f}};
    const int gallery = (n - 1) / 2;
    const float depth = -16.0f - 5.0f * static_cast<float>(gallery);
    if (n % 2 == 1) {
        const float side = gallery % 2 == 0 ? 1.0f : -1.0f;
        return {{side, -0.25f}, {20.0f * side, depth}};  // riding on the gallery floor
    }
    return {{0.0f, -1.0f}, {0.0f, depth - 5.0f}};
}
constexpr int LegTimeoutSteps = 2000;

/// The game scene on a store that has seen the first launch, its miner following the route.
class RealMine {
public:
    RealMine() {
        cv::Random::Seed(3);
        store_.SetInt("IsQTShowen", 1);
        cv::DataFolder::SetRoot(CV_BENCH_DATA_DIR);
        cv::Prefs::Install(&store_);
        scenes::RegisterAll(engine_);
        scenes::EnsureStore(engine_);
        engine_.LoadSceneNow("Game");
        engine_.SetPhysics(&timed_);
        miner_ = engine_.FindWithTag("Player");
    }
    ~RealMine() {
        cv::GamepadState::Clear();
        engine_.DestroyAll();
        cv::Prefs::Install(nullptr);
    }

    /// One frame of one physics step, the stick held along the route.
    void Frame() {
        const Leg leg = RouteLeg(leg_);
        // The stick's y points down the screen.
        cv::GamepadState::SetAxis(cv::GamepadAxis::LeftX, leg.direction.x);
        cv::GamepadState::SetAxis(cv::GamepadAxis::LeftY, -leg.direction.y);
        engine_.Frame(PhysicsStep);
        const cv::Vec2 at = miner_->GetTransform().Position();
        const bool arrived = leg.direction.x != 0.0f ? (at.x - leg.target.x) * leg.direction.x >= 0.0f
                                                     : (at.y - leg.target.y) * leg.direction.y >= 0.0f;
        if (arrived || ++stepsInLeg_ == LegTimeoutSteps) {
            ++leg_;
            stepsInLeg_ = 0;
        }
    }

    TimedSteps& Steps() { return timed_; }
    int Legs() const { return leg_; }
    cv::PhysicsWorld& World() { return world_; }

private:
    cv::PreferenceStore store_;  // never opened: in memory
    cv::Engine engine_;
    cv::PhysicsWorld world_{engine_};
    TimedSteps timed_{world_};
    cv::Ref<cv::SceneObject> miner_;
    int leg_ = 0;
    int stepsInLeg_ = 0;
};

/// The miner's part of the game scene, out in the open below the shelter, with no mine.
class MinerInTheOpen {
public:
    explicit MinerInTheOpen(int towed) {
        cv::Random::Seed(1);
        {
            cv::BuildScope scope(engine_);
            engine_.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
            engine_.CreateObject("DataBase").AddComponent<DataBase::DB>(&landing_);
        }
        scenes::BuildMinerAndEconomy(engine_);
        // Leave the shelter, so the pieces tow behind instead of jumping onto the converter.
        cv::GamepadState::SetAxis(cv::GamepadAxis::LeftY, 1.0f);
        for (int i = 0; i < 100; ++i) engine_.Frame(PhysicsStep);
        for (int i = 0; i < towed; ++i)
            engine_.Pool().Spawn(i % 3 == 0 ? "gold" : (i % 3 == 1 ? "raspberyl" : "sapphire"),
                                 {static_cast<float>(i % 8) * 0.3f, -12.0f - static_cast<float>(i / 8) * 0.3f});
        cv::GamepadState::SetAxis(cv::GamepadAxis::LeftX, 0.8f);
        cv::GamepadState::SetAxis(cv::GamepadAxis::LeftY, 0.3f);
        for (int i = 0; i < 50; ++i) engine_.Frame(PhysicsStep);  // the springs settle
    }
    ~MinerInTheOpen() { cv::GamepadState::Clear(); }

    /// Flies a slow circle so the camera, the springs and the lines keep working.
    void Frame(int n) {
        const float phase = static_cast<float>(n % 240) / 240.0f * 2.0f * cv::Pi;
        cv::GamepadState::SetAxis(cv::GamepadAxis::LeftX, std::cos(phase));
        cv::GamepadState::SetAxis(cv::GamepadAxis::LeftY, std::sin(phase));
        engine_.Frame(PhysicsStep);
    }

private:
    DataBase::GameData landing_;
    cv::Engine engine_;
    cv::PhysicsWorld world_{engine_};
};

constexpr int DigSteps = 2500;  // 50 s of digging before the measured frames
constexpr int BaselineFrames = 1000;

/// The measured frames, apart so an instruction counter can be pointed at them.
[[gnu::noinline]] double MeasureFrames(benchmark::State& state, RealMine& mine) {
    double seconds = 0.0;
    long frames = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        mine.Frame();
        seconds += Seconds(Clock::now() - t0);
        ++frames;
    }
    return frames ? seconds / static_cast<double>(frames) * 1000.0 : 0.0;
}

void BM_MiningFrameInADugOutMine(benchmark::State& state) {
    cv::Log::SetQuiet(true);
    double baselineMs = 0.0;
    {
        MinerInTheOpen open(40);
        const auto t0 = Clock::now();
        for (int i = 0; i < BaselineFrames; ++i) open.Frame(i);
        baselineMs = Seconds(Clock::now() - t0) / BaselineFrames * 1000.0;
    }

    RealMine mine;
    for (int i = 0; i < DigSteps; ++i) mine.Frame();
    const int dugBefore = RunStats::BlocksDestroyed();
    mine.Steps().Reset();
    const double ms = MeasureFrames(state, mine);
    state.counters["ms_per_frame"] = ms;
    state.counters["physics_ms_per_step"] = mine.Steps().MsPerStep();
    state.counters["ms_no_mine_baseline"] = baselineMs;
    state.counters["ratio_to_baseline"] = baselineMs > 0.0 ? ms / baselineMs : 0.0;
    state.counters["blocks_dug_before"] = dugBefore;
    state.counters["blocks_dug_measured"] = RunStats::BlocksDestroyed() - dugBefore;
    state.counters["route_legs"] = mine.Legs();
    state.counters["bodies"] = mine.World().BodyCount();
    state.counters["contacts"] = mine.World().ContactCount();
    state.counters["goal_physics_ms"] = 0.15;
}
BENCHMARK(BM_MiningFrameInADugOutMine)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
