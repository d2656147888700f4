#pragma once
#include "VeskCache/VeskCache/VeskCache.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class Camera;
}

/// Blends the camera's ambient light from the surface's to the deep mine's as the camera goes down,
/// so the daylight of the shelter fades into the gloom of the rock instead of stopping at the ground.
class DepthLight : public QRV::Global::Cache::VeskCache, public QRV::Global::Cache::IVeskLateRun {
public:
    cv::Ref<cv::Camera> mainCamera;
    /// World y at and above which the surface light holds.
    float surfaceY = -10.0f;
    /// World y at and below which the deep light holds, below `surfaceY`; between the two the light
    /// blends evenly.
    float deepY = -30.0f;
    cv::Color surfaceAmbient = cv::Color::White();
    cv::Color deepAmbient = cv::Color::White();

    /// Every frame, after the camera has moved: the ambient for the camera's height.
    void LateRun() override;
    /// The ambient at world height `y`.
    cv::Color AmbientAt(float y) const;
};
