#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

/// The tip panel that opens by itself in the first game after installation, with the game frozen
/// until the player confirms it. Other controls may open the same panel later; closing it is the
/// OK button's wiring.
class QuickTip final : public cv::Behaviour {
public:
    /// Preference: 1 once the tip has opened by itself, 0 (or absent) before.
    static constexpr const char* ShownKey = "IsQTShowen";

    /// The tip panel (designer).
    cv::Ref<cv::SceneObject> qtPanel;

    /// First frame: opens the panel and freezes the game, unless the tip has opened by itself before.
    void Start() override;
    /// Resumes at normal speed when the tip was the one opened at the start; else leaves time alone.
    void OnOKButtonClick();

private:
    bool _isShowedByStart = false;
};
