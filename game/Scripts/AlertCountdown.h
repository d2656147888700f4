#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
class Text;
}  // namespace cv
namespace EnemySystem {
class Wave;
}

/// The last seconds of the day before the attack, counted down under the alert: "3", "2", "1", each
/// whole second still to run rounded up; hidden the rest of the time.
class AlertCountdown : public cv::Behaviour {
public:
    cv::Ref<EnemySystem::Wave> wave;
    /// The counter's text, shown only while it counts.
    cv::Ref<cv::Text> text;
    /// Seconds before the attack that the count starts.
    float seconds = 3.0f;

    void Update() override;
};
