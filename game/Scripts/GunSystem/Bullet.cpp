#include "GunSystem/Bullet.h"

#include "Effects.h"
#include "RunStats.h"
#include "render/TrailRenderer.h"

namespace GunSystem {

void Bullet::OnDisable() {
    BulletBase::OnDisable();
    trail->Clear();
}

void Bullet::DestroyEffect() {
    // Called only when the bullet meets its target, so each burst is one hit.
    RunStats::CountShotHit();
    Effects::Instance->RedBlow(Position(), isWithAdditionalExp);
}

}  // namespace GunSystem
