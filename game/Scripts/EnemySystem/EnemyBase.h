#pragma once
#include <cstdint>

#include "VeskCache/VeskCache/IVeskCached.h"
#include "VeskCache/VeskCache/VeskCache.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class Animator;
class AudioSource;
class Light2D;
class RigidBody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace cv

namespace EnemySystem {

/// What every enemy shares: it heads for its target, strikes the shelter in attacks (a wind-up, the
/// strike, a pause), loses the gun's damage to each bullet that collides with it, and on death
/// tells the wave director, plays its death, fades and goes back to the pool. Copies are pooled:
/// Init runs once per copy, and every despawn restores the per-life state, with hit points and
/// damage scaled by the director's enemiesFactor of that moment.
class EnemyBase : public QRV::Global::Cache::VeskCache,
                  public QRV::Global::Cache::IVeskInit,
                  public QRV::Global::Cache::IVeskRun {
public:
    /// Animator bool parameters.
    static constexpr const char* Walk = "isWalk";
    static constexpr const char* Attack = "isAttack";
    /// Seconds from an enemy's death until it goes back to the pool.
    static constexpr float DespawnAfterDeathSeconds = 1.75f;

    cv::Ref<cv::RigidBody2D> rb;
    cv::Ref<cv::SpriteRenderer> sr;
    cv::Ref<cv::Animator> animator;
    /// The glow, faded out with the sprite at death.
    cv::Ref<cv::Light2D> glowLight;
    /// Where the spark of a strike shows; switched to hitPointLeft once the enemy moves rightwards.
    cv::Ref<cv::SceneObject> hitPoint;
    cv::Ref<cv::SceneObject> hitPointLeft;
    int16_t hp = 1;
    /// Hit points taken from the shelter per strike.
    int16_t damage = 1;
    /// World units per second.
    float speed = 1.0f;
    /// Seconds after a strike before the next attack may start.
    float attackSpeed = 1.0f;
    /// The picture faces right: mirrored while moving right instead of left.
    bool isSpriteXFlip = false;

    /// Once per copy: remembers the template's hit points, damage and glow, finds the shelter.
    void Init() override;
    /// Every despawn (and at the end of the scene): the per-life state of a fresh copy.
    void OnDisable() override;
    /// A gun bullet takes the gun's damage, bursts red and goes back to the pool; a dying enemy
    /// still absorbs bullets.
    void OnCollisionEnter2D(const cv::Contact2D& contact) override;

    /// Where the enemy heads: the shelter, or a flyer's patrol point.
    cv::SceneObject* Target() const { return _target.Get(); }
    bool IsAttack() const { return _isAttack; }
    /// Still moving by itself.
    bool IsWalk() const { return _isWalk; }
    bool IsDead() const { return _isDead; }
    /// The middle of the enemy's picture, where the player sees it (flyers are drawn below the
    /// height they fly at).
    cv::Vec2 DrawnAt() const;
    /// The game camera shows the middle of the enemy's picture.
    bool InView() const;
    /// The template's hit points, as found at the copy's first activation.
    int16_t DefaultHp() const { return _defaultHp; }
    /// Seconds of wind-up from the start of an attack to the strike.
    float TimeForChangeHpValue() const { return _timeForChangeHpValue; }

protected:
    void SetTarget(cv::SceneObject* target) { _target = target; }
    void SetTimeForChangeHpValue(float seconds) { _timeForChangeHpValue = seconds; }
    /// The walker stops walking by itself.
    void StopWalking();

    /// Start of an attack: the walker plays one of its two attacks.
    virtual void BeforeAttack();
    /// After a bullet hit.
    virtual void OnHPChange() {}
    /// Start of death: the death animation.
    virtual void BeforeDie();

    /// |target's x − own x|, world units.
    float TargetDistanceX();
    /// Sets the velocity toward the target's x and faces that way.
    void Move();
    /// Wind-up, the strike on the shelter, then the pause before the next attack.
    cv::Routine Attacking();

private:
    cv::Routine Dying();
    /// After a moment, fades the sprite and the glow a step each frame until despawned.
    cv::Routine Disappearing();

    cv::Ref<cv::AudioSource> _hit;
    cv::Ref<cv::SceneObject> _target;
    bool _isAttack = false;
    bool _isWalk = true;
    bool _isDead = false;
    int16_t _defaultHp = 0;
    int16_t _defaultDamage = 0;
    float _lightIntensityCache = 0.0f;
    float _timeForChangeHpValue = 0.0f;
};

}  // namespace EnemySystem
