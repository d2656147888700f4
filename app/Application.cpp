#include "Application.h"

#include "RunReport.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "audio/Audio.h"
#include "audio/MixerBackend.h"
#include "core/Log.h"
#include "core/Random.h"
#include "platform/DataFolder.h"
#include "platform/Prefs.h"
#include "Map/MapGenerator.h"
#include "System/FPSController.h"
#include "scenes/GameDataAsset.h"
#include "scenes/Scenes.h"

namespace app {
namespace {
constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;
constexpr int HeadlessWidth = 1280;
constexpr int HeadlessHeight = 720;
}  // namespace

Application::Application(Options options, InputScript script)
    : options_(std::move(options)), script_(std::move(script)) {
    scenes::RegisterAll(engine_);
}

Application::~Application() {
    engine_.DestroyAll();
    if (render_) render_->RemoveLayer(canvases_);
    cv::Audio::Install(nullptr);
    cv::Prefs::Install(nullptr);
}

bool Application::OpenWindow() {
    window_ = options_.headless ? cv::Window::CreateHeadless(HeadlessWidth, HeadlessHeight) : cv::Window::Create();
    if (!window_) return false;
    render_ = std::make_unique<cv::RenderSystem>(window_->GetRenderer());
    render_->AddLayer(canvases_);
    events_ = std::make_unique<EventPump>(pointers_, *window_);
    runner_ = std::make_unique<InputCommandRunner>(engine_, pointers_,
                                                   [this](const std::string& path) { SaveScreenshot(path); });
    input_ = std::make_unique<InputPlayer>(std::move(script_), *runner_);
    return true;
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
    if (!OpenWindow()) return false;
    // Headless runs stay silent and keep exact clip timing through the silent backend.
    if (!options_.headless) cv::Audio::Install(cv::MixerBackend::Open());
    if (options_.dataDir) cv::DataFolder::SetRoot(*options_.dataDir);
    prefs_.Open(cv::PreferenceStore::DefaultFolder(options_.prefsDir));
    cv::Prefs::Install(&prefs_);
    cv::Random::Seed(options_.seed.value_or(static_cast<uint32_t>(SDL_GetPerformanceCounter())));

    // What the landing menu would have chosen, for a game started directly.
    DataBase::GameData& landing = scenes::GameDataAsset();
    landing.SetChosenPlanet(options_.planet);
    landing.chosenUpgrade = options_.upgrade;
    if (options_.scene != "Menu") scenes::EnsureStore(engine_);
    const bool loaded = engine_.LoadSceneNow(options_.scene);
    NoteSceneLoads();
    return loaded;
}

int Application::Run() {
    if (!Start()) return 1;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (KeepRunning()) {
        if (!events_->Poll(engine_)) break;
        if (!input_->Play(simulatedSeconds_)) break;
        float seconds = HeadlessFrameSeconds;
        if (!options_.headless) {
            const auto now = Clock::now();
            seconds = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        RunFrame(seconds);
        if (!options_.headless) Pace(last);
    }
    Finish();
    return 0;
}

void Application::Pace(std::chrono::steady_clock::time_point frameStart) {
    // The frame-rate controller of the scene chooses the rate and whether to wait for the display.
    const bool vsync = System::FPSController::VSyncCount() > 0;
    if (window_->Vsync() != vsync) window_->SetVsync(vsync);
    if (vsync) return;
    const auto budget = std::chrono::duration<double>(1.0 / std::max(1, System::FPSController::TargetFrameRate()));
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(budget));
}

bool Application::KeepRunning() const {
    if (options_.frames) return static_cast<int64_t>(frames_) < *options_.frames;
    // A headless run without a frame limit ends with its script.
    return !(options_.headless && options_.input && input_->Finished());
}

void Application::SaveScreenshot(const std::filesystem::path& file) {
    render_->DrawFrame();
    if (!window_->GetRenderer().SaveScreenshot(file)) cv::Log::Error("could not write the screenshot " + file.string());
}

void Application::RunFrame(float seconds) {
    engine_.Frame(seconds);
    NoteSceneLoads();
    if (options_.dumpMap) DumpMapOnce();
    // Nobody watches a headless run: its frames are drawn when a screenshot is taken (and once at the
    // start, so cameras and canvases know the screen's size).
    if (!options_.headless || frames_ == 0) render_->RenderFrame();
    ++frames_;
    simulatedSeconds_ += seconds;
}

void Application::DumpMapOnce() {
    Map::MapGenerator* map = Map::MapGenerator::Instance.Get();
    if (mapDumped_ || !map || !map->ObjectAt(0, 0)) return;
    mapDumped_ = true;
    map->WriteKinds(std::cout);
    std::cout.flush();
}

void Application::Finish() {
    engine_.SendApplicationQuit();
    if (options_.screenshot) SaveScreenshot(*options_.screenshot);
    if (options_.report) PrintReport();
}

void Application::NoteSceneLoads() {
    if (engine_.SceneLoadCount() == sceneLoadsNoted_) return;
    sceneLoadsNoted_ = engine_.SceneLoadCount();
    scenes_.push_back(engine_.ActiveSceneName());
}

void Application::PrintReport() const {
    const nlohmann::json report = RunReport::Describe(engine_, {frames_, simulatedSeconds_, options_.seed, scenes_});
    std::printf("%s\n", report.dump().c_str());
    std::fflush(stdout);
}

}  // namespace app
