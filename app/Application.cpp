#include "Application.h"

#include "RunReport.h"
#include "UiDump.h"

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
#include "Localization/LocalizationManager.h"
#include "Map/MapGenerator.h"
#include "System/FPSController.h"
#include "scenes/GameDataAsset.h"
#include "scenes/Scenes.h"
#include "ui/GamepadRumble.h"
#include "ui/Haptics.h"

namespace app {
namespace {
constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;
constexpr int HeadlessWidth = 1280;
constexpr int HeadlessHeight = 720;

std::filesystem::path WorkingFolder() {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::current_path(ec);
    return ec ? "." : folder;
}
}  // namespace

Application::Application(Options options, InputScript script)
    : options_(std::move(options)), shots_(options_.shots.value_or(WorkingFolder())), script_(std::move(script)) {
    scenes::RegisterAll(engine_);
    // A recording replays the run it came from: how that run started wins over the command line.
    const RecordedStart& recorded = script_.start;
    if (recorded.seed) options_.seed = recorded.seed;
    if (recorded.scene) options_.scene = *recorded.scene;
    if (recorded.planet) options_.planet = *recorded.planet;
    if (recorded.upgrade) options_.upgrade = *recorded.upgrade;
    // Never on the player's own saves: a recording that carries none replays on none.
    if (script_.Recorded()) recordedPrefs_ = std::make_unique<RecordedPrefs>(recorded.prefs);
    // A recording replays the same anywhere; where it came from helps when one does not.
    if (script_.origin) {
        const RecordingOrigin here = RecordingOrigin::Here();
        cv::Log::Info("replaying a recording made on " + script_.origin->processor + " by build " +
                      script_.origin->build +
                      (*script_.origin == here ? " (as this game)"
                                               : " (this game: " + here.processor + ", build " + here.build + ")"));
    }
}

Application::~Application() {
    engine_.DestroyAll();
    if (render_) render_->RemoveLayer(canvases_);
    cv::Audio::Install(nullptr);
    cv::Haptics::Install(nullptr);
    cv::Prefs::Install(nullptr);
}

bool Application::OpenWindow() {
    // A replay opens a screen of the recorded size, so its raw pointers land where they did.
    const int width = script_.start.screenWidth.value_or(HeadlessWidth);
    const int height = script_.start.screenHeight.value_or(HeadlessHeight);
    window_ = options_.headless ? cv::Window::CreateHeadless(width, height)
                                : cv::Window::Create({.width = width, .height = height});
    if (!window_) return false;
    render_ = std::make_unique<cv::RenderSystem>(window_->GetRenderer());
    render_->AddLayer(canvases_);
    runner_ = std::make_unique<InputCommandRunner>(engine_, pointers_,
                                                   [this](const std::string& name) { TakeScriptShot(name); });
    events_ = std::make_unique<EventPump>(*runner_, *window_);
    events_->SetLiveInput(!script_.Replays());
    drawEveryFrame_ = !options_.headless || script_.start.window;
    input_ = std::make_unique<InputPlayer>(std::move(script_), *runner_);
    return true;
}

bool Application::Start() {
    if (options_.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // A phone's back key reaches the game as a key (our Esc) instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        cv::Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    if (!OpenWindow()) return false;
    // Headless runs stay silent and keep exact clip timing through the silent backend.
    if (!options_.headless) cv::Audio::Install(cv::MixerBackend::Open());
    // A window has a player who may hold a gamepad; headless runs keep the recorder's stand-in.
    if (!options_.headless) cv::Haptics::Install(std::make_unique<cv::GamepadRumble>());
    if (options_.dataDir) cv::DataFolder::SetRoot(*options_.dataDir);
    if (!recordedPrefs_)
        prefs_.Open(cv::PreferenceStore::DefaultFolder(options_.prefsDir));
    else if (recordedPrefs_->Folder().empty())
        return false;  // without its own folder the replay would write the player's (the notifications' file)
    else
        prefs_.Open(recordedPrefs_->Folder());
    cv::Prefs::Install(&prefs_);
    // Startup writes (range checks, the language, the first scene's own values) go out as one.
    prefs_.HoldWrites();
    seed_ = options_.seed.value_or(static_cast<uint32_t>(SDL_GetPerformanceCounter()));
    cv::Random::Seed(seed_);
    if (options_.record && !StartRecording()) return false;
    if (options_.autoplay)
        autoplayer_ = std::make_unique<autoplay::Autoplayer>(engine_, *runner_, seed_,
                                                             autoplay::Autoplayer::Landing{options_.planet, options_.upgrade},
                                                             *autoplay::Skill::Named(options_.autoplaySkill));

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
        if (!events_->Poll()) break;
        if (!input_->Play(frames_, simulatedSeconds_)) break;
        if (autoplayer_) autoplayer_->Act(simulatedSeconds_);
        float seconds = HeadlessFrameSeconds;
        if (!options_.headless) {
            const auto now = Clock::now();
            seconds = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        // A replay keeps the recorded clock, and in a window the recorded pace too.
        const std::optional<float> recorded = input_->FrameSeconds(frames_);
        seconds = recorded.value_or(seconds);
        if (recorder_) recorder_->Frame(frames_, seconds);
        RunFrame(seconds);
        if (!options_.headless) Pace(last, recorded.value_or(0.0f));
    }
    Finish();
    return writeFailed_ || (recorder_ && !recorder_->Whole()) ? 1 : 0;
}

void Application::Pace(std::chrono::steady_clock::time_point frameStart, float atLeastSeconds) {
    // The frame-rate controller of the scene chooses the rate and whether to wait for the display.
    const bool vsync = System::FPSController::VSyncCount() > 0;
    if (window_->Vsync() != vsync) window_->SetVsync(vsync);
    if (vsync) return;
    const auto budget = std::chrono::duration<double>(
        std::max(1.0 / std::max(1, System::FPSController::TargetFrameRate()), static_cast<double>(atLeastSeconds)));
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(budget));
}

bool Application::StartRecording() {
    recorder_ = std::make_unique<InputRecorder>();
    if (!recorder_->Open(*options_.record)) return false;
    const cv::Vec2 screen = window_->DrawableSize();
    recorder_->Start({seed_, options_.scene, options_.planet, options_.upgrade, static_cast<int>(screen.x),
                      static_cast<int>(screen.y), !options_.headless, RecordedPrefs::Describe(prefs_.Values())});
    runner_->Watch([this](const InputCommand& c) { recorder_->Command(frames_, c); });
    return true;
}

bool Application::KeepRunning() const {
    if (input_->Ended(frames_)) return false;  // a replay stops where its recording stopped
    if (autoplayer_ && *options_.autoplay > 0 && autoplayer_->GamesOver() >= *options_.autoplay) return false;
    if (options_.frames) return static_cast<int64_t>(frames_) < *options_.frames;
    // A headless run without a frame limit ends with its script.
    return !(options_.headless && options_.input && input_->Finished(frames_));
}

void Application::TakeScriptShot(const std::string& name) {
    // Drawn even when refused: drawing lays out the canvases, so a replay goes on as recorded.
    render_->DrawFrame();
    if (const std::optional<std::filesystem::path> file = shots_.Place(name)) WriteScreenshot(*file);
}

void Application::WriteScreenshot(const std::filesystem::path& file) {
    // The renderer's log line says why.
    if (!window_->GetRenderer().SaveScreenshot(file)) writeFailed_ = true;
}

void Application::RunFrame(float seconds) {
    engine_.Frame(seconds);
    // A scene builds over its load and its first frame; what it writes meanwhile is saved once.
    if (NoteSceneLoads())
        prefs_.HoldWrites();
    else
        prefs_.WriteHeld();
    if (options_.dumpMap) DumpMapOnce();
    // Nobody watches a headless run: its frames are drawn when a screenshot is taken (and once at the
    // start, so cameras and canvases know the screen's size). A replay of a windowed run draws like
    // the window did, as drawing lays out the canvases.
    if (drawEveryFrame_ || frames_ == 0) render_->RenderFrame();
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
    prefs_.WriteHeld();
    if (options_.dumpUi) DumpUi();
    engine_.SendApplicationQuit();
    if (options_.screenshot) {
        render_->DrawFrame();
        WriteScreenshot(*options_.screenshot);
    }
    if (recorder_) recorder_->End(frames_);
    if (options_.report) PrintReport();
}

bool Application::NoteSceneLoads() {
    if (engine_.SceneLoadCount() == sceneLoadsNoted_) return false;
    sceneLoadsNoted_ = engine_.SceneLoadCount();
    scenes_.push_back(engine_.ActiveSceneName());
    return true;
}

void Application::DumpUi() {
    // A headless run draws only now and then; the dump is of the last frame as drawn.
    render_->DrawFrame();
    const auto* localization = Localization::LocalizationManager::Instance.Get();
    for (const nlohmann::json& line : UiDump::Describe(localization ? localization->CurrentLanguage() : ""))
        std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
}

void Application::PrintReport() const {
    const nlohmann::json report = RunReport::Describe(engine_, {frames_, simulatedSeconds_, seed_, scenes_});
    std::printf("%s\n", report.dump().c_str());
    std::fflush(stdout);
}

}  // namespace app
