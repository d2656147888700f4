// One mining frame: the miner flying under the stick with 40 resources towed on springs, each drawing
// its line, the camera following and the parallax layers moving; one physics step per frame.
// Reports milliseconds per frame (goal: under 0.3 for the frame work and the physics step) and the
// ratio to the same frame with the miner alone, measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "core/Random.h"
#include "physics/PhysicsWorld.h"
#include "scenes/MinerTemplates.h"
#include "ui/GamepadState.h"

namespace {

constexpr float PhysicsStep = 0.02f;

/// The miner's part of the game scene, out in the open mine below the shelter.
class MiningScene {
public:
    explicit MiningScene(int towed) {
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
    ~MiningScene() { cv::GamepadState::Clear(); }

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

double MeasureMs(benchmark::State& state, MiningScene& scene) {
    double seconds = 0.0;
    long frames = 0;
    int n = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        scene.Frame(n++);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    return frames ? seconds / static_cast<double>(frames) * 1000.0 : 0.0;
}

void BM_MiningFrameWith40TowedResources(benchmark::State& state) {
    cv::Log::SetQuiet(true);
    double alone = 0.0;
    {
        MiningScene baseline(0);
        for (int i = 0; i < 500; ++i) {
            const auto start = std::chrono::steady_clock::now();
            baseline.Frame(i);
            alone += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        alone = alone / 500.0 * 1000.0;
    }
    MiningScene scene(40);
    const double ms = MeasureMs(state, scene);
    state.counters["ms_per_frame"] = ms;
    state.counters["ms_miner_alone"] = alone;
    state.counters["ratio_to_miner_alone"] = alone > 0.0 ? ms / alone : 0.0;
    state.counters["goal_ms"] = 0.3;
}
BENCHMARK(BM_MiningFrameWith40TowedResources)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
