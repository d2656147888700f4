#pragma once
#include <string>

#include "core/Behaviour.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

/// Applies the saved graphics quality to the scene-wide extras: the screen post-processing (high
/// only) and one copy of the rain (medium and high). Any level other than medium or high is low.
class GraphicsQualitySystem final : public cv::Behaviour {
public:
    /// The scene's instance; set at creation, empty once it is destroyed.
    static inline cv::Ref<GraphicsQualitySystem> Instance;

    /// Carries the post-processing; active only at high quality.
    cv::Ref<cv::SceneObject> postProcessing;
    /// Name of the rain template, and the template's own place, where every copy goes.
    std::string rainTemplate;
    cv::Vec2 rainTemplatePosition;
    cv::Quat rainTemplateRotation;

    void Awake() override { Instance = this; }
    void Start() override { UpdateGraphics(); }

    /// Applies DB::Access->GraphicsQuality(). At medium and high the rain restarts as a fresh copy.
    void UpdateGraphics();

    /// The rain copy now in the scene, or nullptr.
    cv::SceneObject* CurrentRain() const { return currentRain.Get(); }

private:
    /// Replaces the rain copy with a fresh one.
    void EnableRain();
    void RemoveRain();

    cv::Ref<cv::SceneObject> currentRain;
};
