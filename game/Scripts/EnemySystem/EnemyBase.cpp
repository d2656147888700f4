/*
 * Runs an enemy's life from first activation to its return to the pool. Subclasses decide when to
 * call Move and start Attacking; bullet collisions lower hp and start Dying, whose despawn leads
 * to OnDisable, which readies the copy for its next life. The flags _isWalk, _isAttack and _isDead
 * keep these stages apart, and Init must come first because the reset relies on the values it
 * stores.
 */
#include "EnemySystem/EnemyBase.h"

#include <cmath>

#include "Effects.h"
#include "EnemySystem/Wave.h"
#include "GunSystem/Bullet.h"
#include "GunSystem/Gun.h"
#include "RunStats.h"
#include "Shelter.h"
#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "core/Random.h"
#include "physics/RigidBody2D.h"
#include "render/Animator.h"
#include "render/Camera.h"
#include "render/Light2D.h"
#include "render/SpriteRenderer.h"

namespace EnemySystem {

namespace {
constexpr float FadeDelaySeconds = 0.4f;
constexpr float AlphaStepPerFrame = 0.01f;
constexpr float GlowStepPerFrame = 0.1f;
}  // namespace

void EnemyBase::Init() {
    _defaultHp = hp;
    _defaultDamage = damage;
    _hit = GetComponent<cv::AudioSource>();
    _lightIntensityCache = glowLight->Intensity();
    _target = GetEngine().FindWithTag("Shelter");
    animator->SetBool(Walk, true);
}

void EnemyBase::OnDisable() {
    hp = _defaultHp;
    damage = _defaultDamage;
    // Scaling starts from the stored defaults, so factors never compound over lives. The cast
    // drops the fraction: 5 at a factor of 1.5 becomes 7.
    if (const Wave* wave = Wave::Instance.Get()) {
        hp = static_cast<int16_t>(hp * wave->enemiesFactor);
        damage = static_cast<int16_t>(damage * wave->enemiesFactor);
    }
    _isAttack = false;
    _isWalk = true;
    _isDead = false;
    animator->SetBool(Walk, true);
    animator->SetBool(Attack, false);
    sr->SetColor(sr->GetColor().WithAlpha(1.0f));
    glowLight->SetIntensity(_lightIntensityCache);
    // Ends waits left over from this life, so no old strike or despawn reaches the next one.
    StopAllRoutines();
}

void EnemyBase::StopWalking() {
    _isWalk = false;
    animator->SetBool(Walk, false);
}

void EnemyBase::BeforeAttack() { animator->Play(cv::Random::Range(0, 2) == 0 ? "Attack" : "Attack2"); }

void EnemyBase::BeforeDie() { animator->Play("Die"); }

cv::Vec2 EnemyBase::DrawnAt() const {
    // The pivot is a share of the picture from its top left; the picture's middle lies off it by
    // what is left of half the picture (world y runs up).
    const cv::Vec2 pivot = sr->Pivot(), size = sr->Size();
    // A pivot at the bottom centre (0.5, 1) of a picture 2 units high puts the middle 1 unit above
    // the position.
    return GetTransform().Position() + cv::Vec2{(0.5f - pivot.x) * size.x, (pivot.y - 0.5f) * size.y};
}

// Without a main camera this is false, so a kill then counts as off screen.
bool EnemyBase::InView() const {
    const cv::Camera* camera = cv::Camera::Main();
    return camera && camera->ViewRect().Contains(DrawnAt());
}

float EnemyBase::TargetDistanceX() {
    return std::fabs(_target->GetTransform().Position().x - CachedTransform().Position().x);
}

void EnemyBase::Move() {
    const float tx = _target->GetTransform().Position().x;
    const float x = CachedTransform().Position().x;
    if (tx > x) {
        rb->SetVelocity({speed, 0.0f});
        sr->SetFlipX(isSpriteXFlip);
        // Once it has gone right the spark stays on that side, for this copy's later lives too.
        if (hitPointLeft) hitPoint = hitPointLeft;
    } else if (tx < x) {
        rb->SetVelocity({-speed, 0.0f});
        sr->SetFlipX(!isSpriteXFlip);
    }
}

// _isAttack stays set through wind-up and pause, and callers check it so attacks don't overlap. A
// walker with attackSpeed 1 strikes after 0.3 s and is free again after 1.3 s.
cv::Routine EnemyBase::Attacking() {
    _isAttack = true;
    animator->SetBool(Attack, true);
    BeforeAttack();
    co_await cv::WaitSeconds{_timeForChangeHpValue};
    // Death does not call off a strike already wound up.
    Shelter::Instance->ChangeHpValue(-damage);
    animator->SetBool(Attack, false);
    if (hitPoint) Effects::Instance->Hit(hitPoint->GetTransform().Position());
    // The strike is heard whatever the sound-effects switch says.
    _hit->Play();
    co_await cv::WaitSeconds{attackSpeed};
    _isAttack = false;
    animator->SetBool(Attack, false);
}

void EnemyBase::OnCollisionEnter2D(const cv::Contact2D& contact) {
    if (contact.otherTag != "Bullet") return;
    cv::SceneObject& bullet = *contact.otherObject;
    // A dead enemy still stops the bullet: a hit all the same.
    if (auto* shot = bullet.GetComponent<GunSystem::Bullet>(); shot && shot->TakeHit()) RunStats::CountShotHit();
    hp = static_cast<int16_t>(hp - GunSystem::Gun::Instance->Damage());
    OnHPChange();
    // The burst needs the bullet's position, so it is asked for before the bullet goes back to the
    // pool.
    Effects::Instance->RedBlow(bullet.GetTransform().Position(), true);
    GetEngine().Pool().Despawn(bullet);
    // Later bullets still lower hp, but _isDead keeps the death from being counted twice.
    if (hp <= 0 && !_isDead) StartRoutine(Dying());
}

cv::Routine EnemyBase::Dying() {
    _isDead = true;
    Wave::Instance->DecreaseEnemyCount();
    RunStats::CountEnemyKilled();
    if (!InView()) RunStats::CountKillOffScreen();
    BeforeDie();
    StartRoutine(Disappearing());
    co_await cv::WaitSeconds{DespawnAfterDeathSeconds};
    GetEngine().Pool().Despawn(Owner());
}

cv::Routine EnemyBase::Disappearing() {
    co_await cv::WaitSeconds{FadeDelaySeconds};
    // The steps are per frame, not per second: at 60 frames a second the 1.35 s before despawn
    // allow about 81, taking alpha from 1 to roughly 0.19.
    while (sr->GetColor().a > 0.0f) {
        sr->SetColor(sr->GetColor().WithAlpha(sr->GetColor().a - AlphaStepPerFrame));
        if (glowLight->Intensity() > 0.0f) glowLight->SetIntensity(glowLight->Intensity() - GlowStepPerFrame);
        co_await cv::WaitFrame{};
    }
}

}  // namespace EnemySystem
