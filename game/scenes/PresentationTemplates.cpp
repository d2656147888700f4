/*
 * Assembles the objects behind a scene's music, click sound, screen finish, rain and frame rate,
 * and fills their components with the constants kept at the top. Each builder works inside its own
 * build scope and returns the object that carries the controlling component. The rain is not
 * placed in the scene here: its build function is registered as a template, and the graphics
 * quality object receives only the template's name and position.
 */
#include "PresentationTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "Settings/GraphicsQualitySystem.h"
#include "Settings/MusicSystem.h"
#include "Settings/RainFall.h"
#include "Settings/SFX.h"
#include "System/FPSController.h"
#include "System/FrameCostProbe.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "render/PostProcessing.h"

namespace scenes {
namespace {

using cv::Color;
using cv::SceneObject;

// --- music ---------------------------------------------------------------------------------------
namespace music {
// These lists are filled during static initialisation, so the music builder must not be called
// from another file's static initialiser, where they may still be empty.
const std::vector<std::string> MenuTracks{"Audio/music_menu.ogg"};
const std::vector<std::string> GameTracks{"Audio/music_game_1.ogg", "Audio/music_game_2.ogg"};
constexpr const char* AttackTrack = "Audio/music_attack.ogg";
}  // namespace music

// --- sound effects -------------------------------------------------------------------------------
namespace sfx {
constexpr const char* ButtonClick = "Audio/button_click.wav";
}

// --- screen finish at high quality ------------------------------------------------------------------
namespace post {
constexpr float Vignette = 0.45f;
constexpr float Bloom = 0.35f;
constexpr Color Tint = Color::Hex(0xf2e6ff);  // a faint violet cast of the alien dusk
constexpr float TintStrength = 0.15f;
constexpr Color Lift = Color::Hex(0x0a0814);
}  // namespace post

// --- rain ------------------------------------------------------------------------------------------
namespace rain {
// The height is that of the ground where the rain ends, not where drops start. It is handed to the
// graphics quality object, since the build function below sets no position itself.
constexpr cv::Vec2 Position{0.0f, presentation::RainGroundY};
RainSettings Settings() {
    RainSettings s;
    s.dropCount = 300;
    s.fallDegrees = -98.0f;
    s.spreadDegrees = 4.0f;
    s.speed = {11.0f, 19.0f};
    s.length = {0.35f, 0.9f};
    s.width = {0.035f, 0.075f};
    // Far drops are fainter than near ones, with an opacity of 0.22 against 0.75, which gives the
    // rain depth.
    s.farColor = Color::Hex(0x9db4d6, 0.22f);
    s.nearColor = Color::Hex(0xe2efff, 0.75f);
    s.spawnMargin = 1.5f;
    s.picture = "sprites/effects/raindrop.svg";
    // Behind the shelter (order 2), so no rain falls inside it; over the sky, the ground strip and
    // the mine's surface.
    s.sortingOrder = 1;
    return s;
}

SceneObject& Build(cv::Engine& engine) {
    SceneObject& o = engine.CreateObject("Rain");
    o.AddComponent<RainFall>(Settings());
    o.AddComponent<QRV::Global::Cache::VeskCacheInstallMachine>();
    return o;
}
}  // namespace rain

/// Clips that failed to load are left out (the loader has logged them), so a missing file means
/// silence rather than a broken track list.
std::vector<std::shared_ptr<const cv::AudioClip>> LoadTracks(const std::vector<std::string>& paths) {
    // Keeps the order of the paths. The result can be shorter than the list, or empty if no clip
    // loads, so an index into the paths need not match one into the clips.
    std::vector<std::shared_ptr<const cv::AudioClip>> clips;
    for (const std::string& path : paths)
        if (auto clip = cv::AudioClip::Load(path)) clips.push_back(std::move(clip));
    return clips;
}

}  // namespace

namespace presentation {
void RegisterTemplates(cv::Engine& engine) { engine.Templates().Register(RainTemplate, rain::Build); }
}  // namespace presentation

SceneObject& BuildMusic(cv::Engine& engine, bool inGame) {
    cv::BuildScope scope(engine);
    SceneObject& o = engine.CreateObject("MusicSystem");
    o.AddComponent<cv::AudioSource>();
    MusicSystem& system = o.AddComponent<MusicSystem>();
    system.musicSource = LoadTracks(inGame ? music::GameTracks : music::MenuTracks);
    // One flag drives both switches: the menu plays in order with the attack function off, the
    // game plays out of order with it on.
    system.isInOrder = !inGame;
    system.isAttackFunc = inGame;
    if (inGame) system.attackStateSource = cv::AudioClip::Load(music::AttackTrack);
    return o;
}

SceneObject& BuildSfx(cv::Engine& engine) {
    cv::BuildScope scope(engine);
    SceneObject& o = engine.CreateObject("SFX");
    o.AddComponent<cv::AudioSource>().SetClip(cv::AudioClip::Load(sfx::ButtonClick));
    o.AddComponent<SFX>();
    return o;
}

SceneObject& BuildGraphicsQuality(cv::Engine& engine) {
    // The quality object refers to the rain by name only, so the template has to be registered
    // under that name. The check keeps a second call, or an earlier registration, from registering
    // it twice.
    if (!engine.Templates().Has(presentation::RainTemplate)) presentation::RegisterTemplates(engine);
    cv::BuildScope scope(engine);
    SceneObject& post = engine.CreateObject("PostProcessing");
    cv::PostProcessing& effect = post.AddComponent<cv::PostProcessing>();
    // The local variable post does not hide the namespace post here, because a name before :: is
    // looked up only among namespaces, types and templates. Renaming either one is harmless as
    // long as these qualifiers follow the namespace.
    effect.SetVignette(post::Vignette);
    effect.SetBloom(post::Bloom);
    effect.SetTint(post::Tint);
    effect.SetTintStrength(post::TintStrength);
    effect.SetLift(post::Lift);

    SceneObject& o = engine.CreateObject("GraphicsQualitySystem");
    GraphicsQualitySystem& quality = o.AddComponent<GraphicsQualitySystem>();
    // Takes the whole scene object rather than the effect component configured above.
    quality.postProcessing = post;
    quality.rainTemplate = presentation::RainTemplate;
    quality.rainTemplatePosition = rain::Position;
    return o;
}

SceneObject& BuildFrameRate(cv::Engine& engine) {
    cv::BuildScope scope(engine);
    SceneObject& o = engine.CreateObject("FPSController");
    o.AddComponent<System::FPSController>();
    o.AddComponent<System::FrameCostProbe>();
    return o;
}

}  // namespace scenes
