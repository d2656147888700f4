/*
 * Adds a one-time hit flag to the shared flight, rearmed at each spawn, and clears the trail at
 * each despawn, after the base handlers.
 */
#include "GunSystem/Bullet.h"

#include "Effects.h"
#include "render/TrailRenderer.h"

namespace GunSystem {

void Bullet::OnEnable() {
    BulletBase::OnEnable();
    _hasHit = false;
}

bool Bullet::TakeHit() {
    const bool first = !_hasHit;
    _hasHit = true;
    return first;
}

void Bullet::OnDisable() {
    BulletBase::OnDisable();
    trail->Clear();
}

void Bullet::DestroyEffect() { Effects::Instance->RedBlow(Position(), isWithAdditionalExp); }

}  // namespace GunSystem
