#pragma once
#include "VeskCache/VeskCache/VeskCache.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

/// A background layer that moves by a fraction of its target's movement (the main camera unless
/// another target is set), so far scenery seems to lag behind.
class ParallaxSystem : public QRV::Global::Cache::VeskCache,
                       public QRV::Global::Cache::IVeskInit,
                       public QRV::Global::Cache::IVeskRun {
public:
    /// Fraction of the target's movement the layer follows.
    float parallaxStrength = 0.1f;
    /// Follow only the horizontal movement.
    bool disableVerticalParallax = false;

    void SetFollowingTarget(cv::Ref<cv::SceneObject> target) { _followingTarget = target; }

    /// Once, at registration: takes the main camera when no target is set.
    void Init() override;
    /// Every frame: moves the layer by the target's movement since the last frame times the strength.
    void Run() override;

private:
    cv::Vec2 _targetPreviousPosition;
    cv::Ref<cv::SceneObject> _followingTarget;
};
