#pragma once
#include <vector>

#include "core/Math.h"

namespace app::autoplay {

/// Aims the shelter's turret at the nearest enemy, reckoned in time (its way to the shelter and the
/// turret's turn to it): which way to turn (over the top, as the turret turns) and whether to fire.
class TurretAim {
public:
    /// What the turret controls should do now.
    struct Order {
        int turn = 0;       // +1 counterclockwise (the left control), -1 clockwise (the right one)
        bool hold = false;  // more than one turn is left: hold the control; else one tap
        bool fire = false;
    };

    /// turnDegrees: what one turn of the gun covers; the aim holds still within half of it. reach:
    /// how far from the hub a bullet hits; the gun holds its fire on an enemy farther out.
    explicit TurretAim(float turnDegrees, float reach = 1e9f) : turnDegrees_(turnDegrees), reach_(reach) {}

    /// Where to aim for a bullet to meet an enemy at `at` moving at `velocity`: bullets start
    /// `muzzle` units out from the hub and fly on at `bulletSpeed` units a second.
    static cv::Vec2 Lead(cv::Vec2 hub, float muzzle, float bulletSpeed, cv::Vec2 at, cv::Vec2 velocity);

    /// hub: where the gun turns; barrelDegrees: where it points, counterclockwise from the right.
    /// `rest` is where to point while no enemy is there; `offDegrees` is how far the player's aim
    /// misses the enemy (counterclockwise).
    Order Aim(cv::Vec2 hub, float barrelDegrees, const std::vector<cv::Vec2>& enemies, float restDegrees,
              float offDegrees = 0.0f) const;

private:
    float turnDegrees_;
    float reach_;
};

}  // namespace app::autoplay
