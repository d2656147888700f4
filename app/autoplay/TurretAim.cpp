#include "TurretAim.h"

#include <algorithm>
#include <cmath>

#include "core/SteadyMath.h"

namespace app::autoplay {
namespace {

// An enemy is about a unit across; fire while the barrel points within half of it, never tighter
// than this (a far target is hit by the bullet's width too).
constexpr float TargetHalfWidth = 0.5f;
constexpr float NarrowestFireDegrees = 1.5f;
// World units per second an enemy comes on at, about; and the seconds between two turns of a held
// turn control.
constexpr float ApproachSpeed = 3.0f;
constexpr float HoldTickSeconds = 1.0f / 60.0f;
// Rounds of the intercept's reckoning: each finds where the enemy is once the last guess's flight is
// over; three are within a hair for enemies this much slower than the bullet.
constexpr int LeadRounds = 3;

// The turret turns over the top from one side to the other, never through the bottom: angles are
// compared on the arc that starts straight down.
float OnArc(float degrees) {
    while (degrees > 270.0f) degrees -= 360.0f;
    while (degrees <= -90.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

cv::Vec2 TurretAim::Lead(cv::Vec2 hub, float muzzle, float bulletSpeed, cv::Vec2 at, cv::Vec2 velocity) {
    cv::Vec2 aim = at;
    for (int round = 0; round < LeadRounds; ++round) {
        const float flight = std::max(0.0f, (aim - hub).Length() - muzzle) / bulletSpeed;
        aim = at + velocity * flight;
    }
    return aim;
}

TurretAim::Order TurretAim::Aim(cv::Vec2 hub, float barrelDegrees, const std::vector<cv::Vec2>& enemies,
                                float restDegrees, float offDegrees) const {
    // Nearest in time: how long an enemy takes to reach the shelter against how long the turret takes
    // to turn to it, so the turret does not swing between two enemies at about the same distance.
    const cv::Vec2* nearest = nullptr;
    float soonest = 0.0f;
    for (const cv::Vec2& e : enemies) {
        const cv::Vec2 to = e - hub;
        const float turn = std::abs(OnArc(cv::math::Atan2(to.y, to.x) * cv::Rad2Deg) - OnArc(barrelDegrees));
        const float seconds = to.Length() / ApproachSpeed + turn / (turnDegrees_ / HoldTickSeconds);
        if (!nearest || seconds < soonest) {
            nearest = &e;
            soonest = seconds;
        }
    }
    float wanted = restDegrees;
    float fireWithin = 0.0f;
    if (nearest) {
        const cv::Vec2 to = *nearest - hub;
        wanted = cv::math::Atan2(to.y, to.x) * cv::Rad2Deg + offDegrees;
        fireWithin = std::max(NarrowestFireDegrees, cv::math::Atan2(TargetHalfWidth, to.Length()) * cv::Rad2Deg);
    }
    const float error = OnArc(wanted) - OnArc(barrelDegrees);
    Order order;
    if (std::abs(error) > turnDegrees_ * 0.5f) order.turn = error > 0.0f ? 1 : -1;
    order.hold = std::abs(error) > turnDegrees_ * 1.5f;
    order.fire = nearest && std::abs(error) <= fireWithin && (*nearest - hub).Length() <= reach_;
    return order;
}

}  // namespace app::autoplay
