#include "EnemySystem/FlyEnemy.h"

#include <cmath>
#include <cstdint>

#include "core/Engine.h"
#include "core/Random.h"
#include "physics/RigidBody2D.h"
#include "render/Animator.h"
#include "render/SpriteRenderer.h"

namespace EnemySystem {

namespace {
constexpr float WindUpSeconds = 0.9f;
constexpr float PauseAfterStrikeSeconds = 2.0f;
constexpr float FireballDelaySeconds = 0.5f;
constexpr float TargetSwitchSeconds = 2.0f;  // after the fireball
/// Largest push per axis when it dies, newton seconds.
constexpr float DeathImpulse = 7.0f;

/// The fireball's turn: the quaternion (z 240, w 1) normalised, about 179.52° about the view axis.
cv::Quat FireballTurn() {
    const float length = std::hypot(240.0f, 1.0f);
    return {240.0f / length, 1.0f / length};
}

cv::RigidbodyConstraints2D Without(cv::RigidbodyConstraints2D set, cv::RigidbodyConstraints2D flag) {
    return static_cast<cv::RigidbodyConstraints2D>(static_cast<uint8_t>(set) & ~static_cast<uint8_t>(flag));
}
}  // namespace

void FlyEnemy::Init() {
    EnemyBase::Init();
    SetTimeForChangeHpValue(WindUpSeconds);
    const std::vector<cv::SceneObject*> points = GetEngine().FindAllWithTag("FlyPoint");
    _leftPoint = points.at(0);
    _rightPoint = points.at(1);
    attackSpeed = PauseAfterStrikeSeconds;
    SetTarget(cv::Random::Range(0, 2) == 0 ? _rightPoint.Get() : _leftPoint.Get());
}

void FlyEnemy::Run() {
    if (!IsWalk() || IsDead() || IsAttack() || _isStay) return;
    // Rounded half to even, so a point 0.5 units away counts as reached and 0.51 does not.
    if (std::nearbyint(TargetDistanceX()) == 0.0f) {
        _isStay = true;
        StartRoutine(ChangeTarget());
        return;
    }
    const cv::Vec2 position = CachedTransform().Position();
    // The move replaces the velocity at the next physics step, so it climbs rather than flies level.
    if (position.y < CruiseHeight) rb->MovePosition({position.x, position.y + ClimbStep});
    Move();
}

void FlyEnemy::OnDisable() {
    EnemyBase::OnDisable();
    _isStay = false;
    rb->SetConstraints(rb->Constraints() | cv::RigidbodyConstraints2D::FreezeRotation);
    rb->SetBodyType(cv::RigidBodyType2D::Kinematic);
}

void FlyEnemy::BeforeAttack() { animator->Play("Attack"); }

void FlyEnemy::BeforeDie() {
    EnemyBase::BeforeDie();
    rb->SetBodyType(cv::RigidBodyType2D::Dynamic);
    rb->SetConstraints(Without(rb->Constraints(), cv::RigidbodyConstraints2D::FreezeRotation));
    const float x = cv::Random::Range(-DeathImpulse, DeathImpulse);
    const float y = cv::Random::Range(-DeathImpulse, DeathImpulse);
    rb->AddImpulse({x, y});
}

cv::Routine FlyEnemy::ChangeTarget() {
    rb->SetVelocity({0.0f, 0.0f});
    const bool mirrored = Target() != _leftPoint.Get();
    sr->SetFlipX(mirrored);
    StartRoutine(Attacking());
    co_await cv::WaitSeconds{FireballDelaySeconds};
    if (cv::SceneObject* ball = GetEngine().Pool().Spawn(fireBall, shootPoint->GetTransform().Position(), FireballTurn()))
        if (auto* picture = ball->GetComponent<cv::SpriteRenderer>()) picture->SetFlipX(mirrored);
    co_await cv::WaitSeconds{TargetSwitchSeconds};
    SetTarget(Target() == _leftPoint.Get() ? _rightPoint.Get() : _leftPoint.Get());
    _isStay = false;
}

}  // namespace EnemySystem
