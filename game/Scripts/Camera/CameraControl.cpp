#include "Camera/CameraControl.h"

#include <cmath>

#include "core/SceneObject.h"
#include "core/Time.h"

namespace {

/// Below the minimum gives the minimum, else above the maximum the maximum; crossed limits are
/// designer data, not undefined behaviour.
float Bound(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace

int CameraControl::WholeUnit(float x) {
    // rint follows the default rounding mode: to nearest, exact halves to the even neighbour.
    return static_cast<int>(std::rint(static_cast<double>(x)));
}

void CameraControl::Start() {
    offset.x = std::fabs(offset.x);
    FocusOnPlayer(_isLeft);
}

void CameraControl::FocusOnPlayer(bool playerIsLeft) {
    const cv::Vec2 miner = player->GetTransform().Position();
    _lastX = WholeUnit(miner.x);
    const cv::Vec2 look = playerIsLeft ? -offset : offset;
    CachedTransform().SetPosition(miner + look);
}

void CameraControl::FixedRun() {
    const cv::Vec2 miner = player->GetTransform().Position();
    _currentX = WholeUnit(miner.x);
    if (_currentX > _lastX) _isLeft = false;
    if (_currentX < _lastX) _isLeft = true;
    _lastX = _currentX;

    // Only x is mirrored: the camera always looks a little above the miner.
    _target = {_isLeft ? miner.x - offset.x : miner.x + offset.x, miner.y + offset.y};
    cv::Transform& self = CachedTransform();
    const float t = cv::Clamp01(dumping * cv::Time::DeltaTime());
    cv::Vec2 position = cv::Vec2::Lerp(self.Position(), _target, t);
    if (hasLimit) {
        position.x = Bound(position.x, -leftLimit, rightLimit);
        position.y = Bound(position.y, -bottomLimit, upperLimit);
    }
    self.SetPosition(position);
}
