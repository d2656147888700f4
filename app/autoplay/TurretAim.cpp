#include "TurretAim.h"

#include <algorithm>
#include <cmath>

namespace app::autoplay {
namespace {

// An enemy is about a unit across; fire while the barrel points within half of it, never tighter
// than this (a far target is hit by the bullet's width too).
constexpr float TargetHalfWidth = 0.5f;
constexpr float NarrowestFireDegrees = 1.5f;

// The turret turns over the top from one side to the other, never through the bottom: angles are
// compared on the arc that starts straight down.
float OnArc(float degrees) {
    while (degrees > 270.0f) degrees -= 360.0f;
    while (degrees <= -90.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

TurretAim::Order TurretAim::Aim(cv::Vec2 hub, float barrelDegrees, const std::vector<cv::Vec2>& enemies,
                                float restDegrees) const {
    const cv::Vec2* nearest = nullptr;
    for (const cv::Vec2& e : enemies)
        if (!nearest || (e - hub).SqrLength() < (*nearest - hub).SqrLength()) nearest = &e;
    float wanted = restDegrees;
    float fireWithin = 0.0f;
    if (nearest) {
        const cv::Vec2 to = *nearest - hub;
        wanted = std::atan2(to.y, to.x) * cv::Rad2Deg;
        fireWithin = std::max(NarrowestFireDegrees, std::atan2(TargetHalfWidth, to.Length()) * cv::Rad2Deg);
    }
    const float error = OnArc(wanted) - OnArc(barrelDegrees);
    Order order;
    if (std::abs(error) > turnDegrees_ * 0.5f) order.turn = error > 0.0f ? 1 : -1;
    order.hold = std::abs(error) > turnDegrees_ * 1.5f;
    order.fire = nearest && std::abs(error) <= fireWithin;
    return order;
}

}  // namespace app::autoplay
