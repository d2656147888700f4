#pragma once
#include "GunSystem/BulletBase.h"

namespace GunSystem {

/// A flying enemy's fireball: homes slowly on the shelter from wherever it was spawned and bursts
/// blue on it. It hurts nothing; the enemy's attack takes the hit points.
class EnemyBullet final : public BulletBase, public QRV::Global::Cache::IVeskInit {
public:
    /// Longest move per frame (world units).
    static constexpr float FireballMaxDistanceDelta = 0.4f;

    /// Once per copy: aims at the object tagged "Shelter" and bursts on it.
    void Init() override;

protected:
    void DestroyEffect() override;
};

}  // namespace GunSystem
