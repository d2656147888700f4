/*
 * Passes the remaining and the template hit points to the boss bar.
 */
#include "EnemySystem/BossFlyEnemy.h"

#include "EnemySystem/Wave.h"

namespace EnemySystem {

void BossFlyEnemy::OnHPChange() { Wave::Instance->ChangeBossHpBarFill(hp, DefaultHp()); }

}  // namespace EnemySystem
