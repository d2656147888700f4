#pragma once
#include <string>

#include "EnemySystem/EnemyBase.h"

namespace EnemySystem {

/// The flyer: climbs to its cruising height and flies back and forth between the two patrol points
/// tagged "FlyPoint". At each point it holds still, attacks the shelter and throws a fireball at it,
/// then heads for the other point. It only ever compares x coordinates and never descends; once
/// dead it falls, spinning, under gravity.
class FlyEnemy : public EnemyBase {
public:
    /// A flyer below this height (world units) climbs instead of flying level.
    static constexpr float CruiseHeight = 6.0f;
    /// Climb per frame, world units.
    static constexpr float ClimbStep = 0.1f;

    /// Template name of the fireball.
    std::string fireBall;
    /// Where fireballs appear.
    cv::Ref<cv::SceneObject> shootPoint;

    /// Also finds the two patrol points and picks one of them at random to fly to first.
    void Init() override;
    /// Every frame while it flies: a stop at the patrol point within 0.5 units of x, else climbing
    /// or flying toward it.
    void Run() override;
    /// Also a kinematic body that does not turn, ready to fly again.
    void OnDisable() override;

    /// Holding at a patrol point.
    bool IsStay() const { return _isStay; }

protected:
    void BeforeAttack() override;
    /// Also lets the body fall and spin with a random push.
    void BeforeDie() override;

private:
    /// The stop at a patrol point: the attack, a fireball at 0.5 s, the other point at 2.5 s.
    cv::Routine ChangeTarget();

    cv::Ref<cv::SceneObject> _leftPoint;
    cv::Ref<cv::SceneObject> _rightPoint;
    bool _isStay = false;
};

}  // namespace EnemySystem
