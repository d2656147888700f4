#include "EnemySystem/DefaultEnemy.h"

namespace EnemySystem {

namespace {
constexpr float WindUpSeconds = 0.3f;
}  // namespace

void DefaultEnemy::Init() {
    EnemyBase::Init();
    SetTimeForChangeHpValue(WindUpSeconds);
}

void DefaultEnemy::Run() {
    if (!IsWalk() || IsDead() || IsAttack()) return;
    if (TargetDistanceX() <= StopDistance) StopWalking();
    // Also in the frame it stops; from then on the body keeps what velocity the physics leaves it.
    Move();
}

void DefaultEnemy::OnTriggerStay2D(const cv::Contact2D& contact) {
    if (contact.otherTag != "Shelter" || IsAttack() || IsDead()) return;
    StartRoutine(Attacking());
}

}  // namespace EnemySystem
