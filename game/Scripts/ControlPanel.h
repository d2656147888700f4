#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

/// The shelter's control-panel zone: the improvements button and the battle-mode button are shown
/// while the miner is inside it.
class ControlPanel : public cv::Behaviour {
public:
    static inline cv::Ref<ControlPanel> Instance;

    /// Opens the improvements shop.
    cv::Ref<cv::SceneObject> impOpenButton;
    /// Enters battle mode.
    cv::Ref<cv::SceneObject> battleModeButton;

    void Awake() override;
    void OnTriggerEnter2D(const cv::Contact2D& contact) override;
    void OnTriggerExit2D(const cv::Contact2D& contact) override;

    /// Shows or hides both buttons (also used by battle mode).
    void SetControlButtonsActive(bool state);
};
