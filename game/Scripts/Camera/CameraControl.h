#pragma once
#include "VeskCache/VeskCache/VeskCache.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

/// Moves the game camera (its own object) after the miner every physics step: a damped approach to
/// the miner plus a look-ahead offset towards the side the miner last moved to, held inside bounds.
class CameraControl : public QRV::Global::Cache::VeskCache, public QRV::Global::Cache::IVeskFixedRun {
public:
    /// The miner.
    cv::Ref<cv::SceneObject> player;
    /// Approach rate per second.
    float dumping = 1.5f;
    /// Look-ahead in world units; x is made non-negative on the first frame.
    cv::Vec2 offset{2.0f, 1.0f};
    bool hasLimit = true;
    /// Bounds around the origin in world units: x in [-leftLimit, rightLimit], y in [-bottomLimit, upperLimit].
    float leftLimit = 0.0f;
    float rightLimit = 0.0f;
    float bottomLimit = 0.0f;
    float upperLimit = 0.0f;

    /// The miner's x rounded to the nearest grid column, halves to the even one, so hovering about
    /// one column never flips the look-ahead.
    static int WholeUnit(float x);

    /// First frame: places the camera on the miner at once.
    void Start() override;
    /// Places the camera on the miner with the offset (mirrored when the miner looks left), undamped.
    void FocusOnPlayer(bool playerIsLeft);
    /// Every physics step: follow with damping, then clamp to the bounds.
    void FixedRun() override;

    bool IsLeft() const { return _isLeft; }

private:
    cv::Vec2 _target;
    int _lastX = 0;
    int _currentX = 0;
    bool _isLeft = false;
};
