#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

namespace System {

/// Keeps an object switched off while the panel it sits on is shown, for panels that hold the game
/// frozen while something on that object would lift the freeze. One such panel shows at a time: their
/// shades cover the controls that open the others.
class ModalPanel final : public cv::Behaviour {
public:
    /// The object held off (designer).
    cv::Ref<cv::SceneObject> suspended;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace System
