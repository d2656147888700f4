#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

namespace Menu {

/// The main menu's play and exit buttons.
class Menu final : public cv::Behaviour {
public:
    /// The landing setup panel; set in the scene.
    cv::Ref<cv::SceneObject> landingSettingsPanel;

    /// First frame: normal speed, so a game left while paused or slowed comes back at speed 1.
    void Start() override;
    /// Opens the landing setup.
    void OnPlayButtonClick();
    /// Ends the application the way closing its window does.
    void OnExitButtonClick();
};

}  // namespace Menu
