#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Animator;
}

namespace Menu {

/// Shows the recommendation panel for a moment when the menu opens.
class MenuStarter final : public cv::Behaviour {
public:
    /// Seconds between the "Start" and "End" states, and from "End" until the panel is hidden.
    static constexpr float ShowSeconds = 2.0f;
    static constexpr float EndSeconds = 1.8f;

    /// The panel's animator, with the states "Start" and "End"; set in the scene.
    cv::Ref<cv::Animator> recommendationPanel;

    /// First frame: runs ShowRecommendation.
    void Start() override;

private:
    /// Shows the panel playing "Start", plays "End" 2 s later and hides the panel 1.8 s after that
    /// (game time).
    cv::Routine ShowRecommendation();
};

}  // namespace Menu
