// Loading the game scene again and again, as restarts and trips to the menu do: the resident memory
// after the last of 50 loads against the memory after the fifth, both read in the same run. Memory
// that stays flat gives a ratio of about 1; anything a load leaves behind makes it grow with the loads.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "core/Engine.h"
#include "core/Log.h"
#include "physics/PhysicsWorld.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "scenes/Scenes.h"

namespace {

/// Resident set size in MiB, from the kernel's account of this process.
double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void BM_GameReloads(benchmark::State& state) {
    cv::Log::SetQuiet(true);
    cv::DataFolder::SetRoot(CV_BENCH_DATA_DIR);
    cv::PreferenceStore store;  // in memory: nothing is opened, so nothing is written
    cv::Prefs::Install(&store);
    constexpr int Loads = 50, Baseline = 5;
    double baseline = 0.0, last = 0.0;
    for (auto _ : state) {
        cv::Engine engine;
        cv::PhysicsWorld world(engine);
        scenes::RegisterAll(engine);
        scenes::EnsureStore(engine);
        for (int load = 1; load <= Loads; ++load) {
            engine.LoadScene("Game");
            for (int frame = 0; frame < 3; ++frame) engine.Frame(1.0f / 60.0f);
            if (load == Baseline) baseline = ResidentMiB();
        }
        last = ResidentMiB();
    }
    cv::Prefs::Install(nullptr);
    state.counters["rss_after_5_MiB"] = baseline;
    state.counters["rss_after_50_MiB"] = last;
    state.counters["ratio"] = baseline > 0 ? last / baseline : 0.0;
}
BENCHMARK(BM_GameReloads)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
