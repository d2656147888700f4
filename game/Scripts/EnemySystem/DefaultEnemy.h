#pragma once
#include "EnemySystem/EnemyBase.h"

namespace EnemySystem {

/// The walker: walks toward the shelter until it is within reach of it, and strikes it again and
/// again while it touches the shelter's trigger.
class DefaultEnemy final : public EnemyBase {
public:
    /// Within this distance of the shelter's x (world units) the walker stops driving itself.
    static constexpr float StopDistance = 5.02f;

    /// Also sets the walker's wind-up.
    void Init() override;
    /// Every frame while it walks: toward the shelter, stopping once within reach.
    void Run() override;
    /// Every physics step of a contact with the shelter: a new attack once the last one is over.
    void OnTriggerStay2D(const cv::Contact2D& contact) override;
};

}  // namespace EnemySystem
