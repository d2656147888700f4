#include "GunSystem/Bullet.h"

#include "Effects.h"
#include "render/TrailRenderer.h"

namespace GunSystem {

void Bullet::OnDisable() {
    BulletBase::OnDisable();
    trail->Clear();
}

void Bullet::DestroyEffect() { Effects::Instance->RedBlow(Position(), isWithAdditionalExp); }

}  // namespace GunSystem
