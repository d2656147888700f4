#include "Application.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/Log.h"
#include "core/Random.h"
#include "platform/DataFolder.h"
#include "platform/Prefs.h"
#include "scenes/Scenes.h"

namespace app {
namespace {
constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;
constexpr int TargetFrameRate = 60;
}  // namespace

Application::Application(Options options) : options_(std::move(options)) {}

Application::~Application() {
    cv::Prefs::Install(nullptr);
    SDL_Quit();
}

bool Application::Start() {
    if (options_.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        cv::Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    if (options_.dataDir) cv::DataFolder::SetRoot(*options_.dataDir);
    prefs_.Open(cv::PreferenceStore::DefaultFolder(options_.prefsDir));
    cv::Prefs::Install(&prefs_);
    cv::Random::Seed(options_.seed.value_or(static_cast<uint32_t>(SDL_GetPerformanceCounter())));

    scenes::RegisterAll(engine_);
    if (!engine_.Scenes().Has(options_.scene)) {
        cv::Log::Error("no scene named '" + options_.scene + "'");
        return false;
    }
    engine_.LoadSceneNow(options_.scene);
    return true;
}

int Application::Run() {
    if (!Start()) return 1;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const auto frameBudget = std::chrono::duration<double>(1.0 / TargetFrameRate);
    while (!options_.frames || static_cast<int64_t>(frames_) < *options_.frames) {
        if (!events_.Poll(engine_)) break;
        float seconds = HeadlessFrameSeconds;
        if (!options_.headless) {
            const auto now = Clock::now();
            seconds = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        RunFrame(seconds);
        if (!options_.headless) std::this_thread::sleep_until(last + frameBudget);
    }
    engine_.SendApplicationQuit();
    if (options_.report) PrintReport();
    return 0;
}

void Application::RunFrame(float seconds) {
    engine_.Frame(seconds);
    ++frames_;
    simulatedSeconds_ += seconds;
}

void Application::PrintReport() const {
    nlohmann::json report = {
        {"scene", engine_.ActiveSceneName()},
        {"frames", frames_},
        {"seconds", simulatedSeconds_},
        {"seed", options_.seed ? nlohmann::json(*options_.seed) : nlohmann::json(nullptr)},
    };
    std::printf("%s\n", report.dump().c_str());
    std::fflush(stdout);
}

}  // namespace app
