#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class RigidBody2D;
}

/// Throws a piece (debris) once: on its first frame its body gets one random impulse. A copy the
/// object pool hands out again is not thrown again.
class AddForce final : public cv::Behaviour {
public:
    /// Largest impulse per axis, newton seconds.
    static constexpr float MaxImpulse = 7.0f;

    cv::Ref<cv::RigidBody2D> pieceBody;

    /// First frame: one impulse of x and y each uniform in -7..7 (x drawn first).
    void Start() override;
};
