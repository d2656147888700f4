// Launch to the first drawn frame of the menu and of the game (the real executable, headless, so the
// window, the fonts, the pictures and the music are all set up and the frame is drawn) against a
// launch that only prints its usage; the peak memory of a windowed-like run of the game (dummy video,
// so the software renderer draws every frame, and the real mixer on the dummy sound driver) against
// the same usage launch; and the load from the menu into the game (the mine, the miner, the defence,
// the shop and the first frame) against reloading the menu, all in the same run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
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

/// What one run of the game cost: its wall time and the largest resident set it reached.
struct RunCost {
    double ms = -1.0;
    double peakMb = -1.0;
};

/// Runs the game once with the arguments and the SDL drivers set to dummy, its output thrown away.
/// The child is waited for by its own id, so its peak memory is its own, not the largest of all
/// children so far.
RunCost Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), CV_BENCH_APP_PATH);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("SDL_VIDEODRIVER=", 0) != 0 && std::string_view(*e).rfind("SDL_AUDIODRIVER=", 0) != 0)
            environment.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    RunCost cost;
    const auto t0 = Clock::now();
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    if (!spawned) return cost;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return cost;
    cost.ms = Milliseconds(Clock::now() - t0);
    cost.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
    return cost;
}

const std::vector<std::string> BenchPrefs{"--prefs", "/tmp/cindervault-bench-launch"};

/// What the kept pictures of the launches take on disk.
double PicturesMb() {
    std::error_code ec;
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BenchPrefs[1]) / "pictures", ec))
        bytes += entry.file_size(ec);
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

std::vector<std::string> With(std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), BenchPrefs.begin(), BenchPrefs.end());
    return arguments;
}

void BM_LaunchToTheFirstFrame(benchmark::State& state) {
    std::vector<double> menu, game, usage;
    for (auto _ : state) {
        menu.push_back(Run(With({"--headless", "--scene", "Menu", "--frames", "1"})).ms);
        game.push_back(Run(With({"--headless", "--scene", "Game", "--frames", "1"})).ms);
        usage.push_back(Run({"--help"}).ms);
    }
    state.counters["menu_ms"] = Median(menu);
    state.counters["game_ms"] = Median(game);
    state.counters["usage_ms"] = Median(usage);
    state.counters["pictures_mb"] = PicturesMb();
}
BENCHMARK(BM_LaunchToTheFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

/// Not headless: a window on the dummy video driver, drawn in software, and the sound device opened
/// on the dummy driver, so the game plays its music and effects as on a desktop. One second of frames
/// covers the scene's build, the first tracks starting and the first effects.
void BM_PeakMemoryOfAWindowedGame(benchmark::State& state) {
    std::vector<double> game, usage;
    for (auto _ : state) {
        game.push_back(Run(With({"--scene", "Game", "--frames", "60"})).peakMb);
        usage.push_back(Run({"--help"}).peakMb);
    }
    state.counters["game_peak_mb"] = Median(game);
    state.counters["usage_peak_mb"] = Median(usage);
}
BENCHMARK(BM_PeakMemoryOfAWindowedGame)->Unit(benchmark::kMillisecond)->Iterations(5);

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
