/*
 * Steps a pooled projectile toward its point until a target contact or the time limit despawns it.
 */
#include "GunSystem/BulletBase.h"

#include "core/Engine.h"
#include "physics/RigidBody2D.h"

namespace GunSystem {

void BulletBase::OnEnable() { _flightLimit = StartRoutine(DisableWhenInInfinityFly()); }

// A timer left running could cut short the next flight of the reused copy.
void BulletBase::OnDisable() { StopRoutine(_flightLimit); }

void BulletBase::Run() {
    const cv::Vec2 p = Position();
    const cv::Vec2 t = towardPoint->GetTransform().Position();
    const cv::Vec2 toward = t - p;
    const float distance = toward.Length();
    // Catches zero distance before the division below. With a limit of 2, a point 5 units away is
    // approached by 2, one 1.5 away is reached.
    const bool withinOneMove = distance == 0.0f || (_maxDistanceDelta >= 0.0f && distance <= _maxDistanceDelta);
    rb->MovePosition(withinOneMove ? t : p + toward / distance * _maxDistanceDelta);
}

void BulletBase::OnTriggerEnter2D(const cv::Contact2D& contact) {
    if (contact.otherTag != _targetTag) return;
    DestroyEffect();
    GetEngine().Pool().Despawn(Owner());
}

cv::Routine BulletBase::DisableWhenInInfinityFly() {
    co_await cv::WaitSeconds{FlightLimitSeconds};
    GetEngine().Pool().Despawn(Owner());
}

}  // namespace GunSystem
