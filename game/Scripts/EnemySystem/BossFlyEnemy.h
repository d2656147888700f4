#pragma once
#include "EnemySystem/FlyEnemy.h"

namespace EnemySystem {

/// The day-10 boss: a flyer whose hit points show on the boss bar.
class BossFlyEnemy final : public FlyEnemy {
protected:
    /// The boss bar follows every bullet hit.
    void OnHPChange() override;
};

}  // namespace EnemySystem
