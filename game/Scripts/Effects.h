#pragma once
#include <string>

#include "core/Behaviour.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class Light2D;
class ParticleSystem;
class SceneObject;
}  // namespace cv

/// Plays the fight's visual effects: the gun's muzzle fire and light, the spark of an enemy's strike
/// on the shelter, and the bursts of gun bullets and enemy fireballs. Callers hand over a position
/// and return at once; each effect is a routine of this component, so it outlives the projectile or
/// enemy that asked for it. Copies come from the object pool and go back to it. At Low graphics
/// quality a burst is one short copy; Medium and High add lingering fires and explosions.
class Effects final : public cv::Behaviour {
public:
    /// The scene's service; set on its first frame, empty once it is destroyed.
    static inline cv::Ref<Effects> Instance;

    /// Template names. Burst of a gun bullet (shown at Low quality only).
    std::string redBf;
    /// Burst of an enemy fireball (shown at every quality).
    std::string blueBf;
    /// Spark of a strike on the shelter; its particle system is played on spawning.
    std::string hitEffect;
    /// Lingering fire of a fireball burst, Medium and High quality.
    std::string bulletBlueFireEffect;
    /// Lingering fire of a gun bullet burst, Medium and High quality.
    std::string bulletFireEffect;
    /// Extra explosion of a burst asked for with isExp, Medium and High quality.
    std::string expEffect;
    /// The gun's muzzle fire and muzzle light, in the scene.
    cv::Ref<cv::ParticleSystem> fireEffect;
    cv::Ref<cv::Light2D> lightEffect;

    /// First frame: becomes Instance and remembers the muzzle light's intensity.
    void Start() override;

    /// Muzzle fire and a light that fades per frame; the light is off again, at its scene intensity,
    /// 0.5 s (game time) later. The gun calls this only at a rich quality.
    void Shoot();
    /// A spark at the position (world units) for 0.4 s, at every quality.
    void Hit(cv::Vec2 position);
    /// Gun bullet burst at the position: at Low redBf for 0.15 s; otherwise bulletFireEffect, and
    /// expEffect when isExp, for 3.65 s.
    void RedBlow(cv::Vec2 position, bool isExp);
    /// Fireball burst at the position: blueBf for 0.15 s; at a rich quality also
    /// bulletBlueFireEffect, and expEffect when isExp, for 3.65 s.
    void BlueBlow(cv::Vec2 position, bool isExp);
    /// The muzzle light's fade alone.
    void Light();

private:
    cv::Routine StartShootEffect();
    /// Lowers the light by 0.5 a frame while it is lit and its object is active.
    cv::Routine StartLightEffect();
    cv::Routine StartHitEffect(cv::Vec2 position);
    /// blowEffect is &redBf or &blueBf (fields of this component, so they outlive the routine).
    cv::Routine StartBlowEffect(cv::Vec2 position, const std::string* blowEffect, bool isExp);
    cv::Ref<cv::SceneObject> SpawnAt(const std::string& effect, cv::Vec2 position);
    void Despawn(const cv::Ref<cv::SceneObject>& copy);

    float _lightIntensityCache = 0.0f;
};
