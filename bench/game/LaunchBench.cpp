// Launch to the first drawn frame of the menu (the real executable, headless, so the window, the
// fonts, the pictures and the music are all set up and the frame is drawn) against a launch that
// only prints its usage; and the load from the menu into the game (the mine, the miner, the defence,
// the shop and the first frame) against reloading the menu, both in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Log.h"
#include "physics/PhysicsWorld.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "scenes/Scenes.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// Wall time of one run of the game with the arguments, its output thrown away.
double RunMs(const std::string& arguments) {
    const std::string command = "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(CV_BENCH_APP_PATH) +
                                " " + arguments + " >/dev/null 2>&1";
    const auto t0 = Clock::now();
    if (std::system(command.c_str()) != 0) return -1.0;
    return Milliseconds(Clock::now() - t0);
}

void BM_LaunchToTheFirstMenuFrame(benchmark::State& state) {
    const std::string prefs = "--prefs /tmp/cindervault-bench-launch";
    std::vector<double> menu, usage;
    for (auto _ : state) {
        menu.push_back(RunMs("--headless --scene Menu --frames 1 " + prefs));
        usage.push_back(RunMs("--help"));
    }
    state.counters["menu_ms"] = Median(menu);
    state.counters["usage_ms"] = Median(usage);
}
BENCHMARK(BM_LaunchToTheFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

/// Loads of a scene from the menu, each from the end of a frame as the land button does it.
double LoadMs(cv::Engine& engine, const char* scene) {
    engine.LoadScene("Menu");
    engine.Frame(1.0f / 60.0f);
    const auto t0 = Clock::now();
    engine.LoadScene(scene);
    engine.Frame(1.0f / 60.0f);  // the load, at the end of this frame
    engine.Frame(1.0f / 60.0f);  // the new scene's first frame
    return Milliseconds(Clock::now() - t0);
}

void BM_MenuToGameAgainstMenuToMenu(benchmark::State& state) {
    cv::Log::SetQuiet(true);
    cv::DataFolder::SetRoot(CV_BENCH_DATA_DIR);
    cv::PreferenceStore store;  // in memory
    store.SetInt("IsQTShowen", 1);
    cv::Prefs::Install(&store);
    std::vector<double> game, menu;
    {
        cv::Engine engine;
        cv::PhysicsWorld world(engine);
        scenes::RegisterAll(engine);
        engine.LoadSceneNow("Menu");
        for (auto _ : state) {
            game.push_back(LoadMs(engine, "Game"));
            menu.push_back(LoadMs(engine, "Menu"));
        }
        engine.DestroyAll();
    }
    cv::Prefs::Install(nullptr);
    state.counters["game_ms"] = Median(game);
    state.counters["menu_ms"] = Median(menu);
    state.counters["ratio"] = Median(game) / Median(menu);
}
BENCHMARK(BM_MenuToGameAgainstMenuToMenu)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
