#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

namespace System {

/// Opens and closes a panel from button clicks. A panel with a FadeAnimation fades in on opening and
/// out on closing; one without simply shows and hides.
class PanelSwitch final : public cv::Behaviour {
public:
    /// The panel (designer).
    cv::Ref<cv::SceneObject> panel;

    /// Shows the panel, restarting its fade-in if it was still fading out.
    void Show();
    /// Fades the panel's canvas group out and deactivates it; hides it at once without a fade.
    void Hide();
};

}  // namespace System
