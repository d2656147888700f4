/*
 * Runs each effect request as a routine that spawns pooled copies, waits and gives them back, so
 * callers are not held up. The muzzle fire and light are scene objects instead, shared by
 * overlapping shots. Start has to run before the first request, since it publishes Instance and
 * stores the intensity the light is reset to.
 */
#include "Effects.h"

#include "DataBase/DB.h"
#include "core/Engine.h"
#include "core/SceneObject.h"
#include "render/Light2D.h"
#include "render/ParticleSystem.h"

namespace {
constexpr float MuzzleSeconds = 0.5f;
constexpr float LightStepPerFrame = 0.5f;
constexpr float HitSeconds = 0.4f;
constexpr float BurstSeconds = 0.15f;
constexpr float LingerSeconds = 3.5f;  // after the burst, so lingering copies stay 3.65 s in all

bool RichQuality() { return DataBase::DB::Access->GraphicsQuality() != DataBase::DB::LowGraphicsQuality; }
}  // namespace

void Effects::Start() {
    Instance = this;
    _lightIntensityCache = lightEffect->Intensity();
}

void Effects::Shoot() { StartRoutine(StartShootEffect()); }
void Effects::Hit(cv::Vec2 position) { StartRoutine(StartHitEffect(position)); }
void Effects::RedBlow(cv::Vec2 position, bool isExp) { StartRoutine(StartBlowEffect(position, &redBf, isExp)); }
void Effects::BlueBlow(cv::Vec2 position, bool isExp) { StartRoutine(StartBlowEffect(position, &blueBf, isExp)); }
void Effects::Light() { StartRoutine(StartLightEffect()); }

cv::Routine Effects::StartShootEffect() {
    fireEffect->Play();
    lightEffect->Owner().SetActive(true);
    StartRoutine(StartLightEffect());
    co_await cv::WaitSeconds{MuzzleSeconds};
    // Shots within the half second share the light: the first one to get here puts it out for all.
    lightEffect->Owner().SetActive(false);
    // The fade has lowered the intensity by now, and a new shot only switches the object on, so
    // without this reset it would start dim or dark.
    lightEffect->SetIntensity(_lightIntensityCache);
}

cv::Routine Effects::StartLightEffect() {
    // Each overlapping shot runs its own loop, so two of them take 1.0 a frame; a loop that finds
    // the light's object switched off ends.
    while (lightEffect && lightEffect->Intensity() > 0.0f && lightEffect->Owner().ActiveSelf()) {
        lightEffect->SetIntensity(lightEffect->Intensity() - LightStepPerFrame);
        co_await cv::WaitFrame{};
    }
}

cv::Routine Effects::StartHitEffect(cv::Vec2 position) {
    const cv::Ref<cv::SceneObject> spark = SpawnAt(hitEffect, position);
    if (spark) {
        if (auto* particles = spark->GetComponentInChildren<cv::ParticleSystem>()) particles->Play();
    }
    co_await cv::WaitSeconds{HitSeconds};
    Despawn(spark);
}

cv::Routine Effects::StartBlowEffect(cv::Vec2 position, const std::string* blowEffect, bool isExp) {
    // Read once for the whole routine: if the quality dropped to Low during the waits, a second
    // reading would skip the despawn of the fires.
    const bool rich = RichQuality();
    cv::Ref<cv::SceneObject> companion, explosion, burst;
    if (rich) {
        // The field's address tells the two bursts apart, so the choice holds even if both fields
        // carry the same template name.
        companion = SpawnAt(blowEffect == &blueBf ? bulletBlueFireEffect : bulletFireEffect, position);
        if (isExp) explosion = SpawnAt(expEffect, position);
    }
    // The gun bullet's own burst is only the plain stand-in for the fires of a rich quality.
    if (blowEffect == &blueBf || !rich) burst = SpawnAt(*blowEffect, position);
    co_await cv::WaitSeconds{BurstSeconds};
    Despawn(burst);
    if (!rich) co_return;
    co_await cv::WaitSeconds{LingerSeconds};
    Despawn(companion);
    Despawn(explosion);
}

cv::Ref<cv::SceneObject> Effects::SpawnAt(const std::string& effect, cv::Vec2 position) {
    return GetEngine().Pool().Spawn(effect, position);
}

void Effects::Despawn(const cv::Ref<cv::SceneObject>& copy) {
    // Copies that were not spawned for this burst, or were destroyed during the wait, give null
    // here and are skipped.
    if (cv::SceneObject* object = copy.Get()) GetEngine().Pool().Despawn(*object);
}
