#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

namespace System {

/// Shows beside a control the key that works it while the keyboard was the last thing played with,
/// the gamepad's button while the pad was, and neither after a touch or a click.
class KeyHint final : public cv::Behaviour {
public:
    /// The key cap and the pad button, each a small picture with its letter (designer).
    cv::Ref<cv::SceneObject> keyCap;
    cv::Ref<cv::SceneObject> padCap;

    void Update() override;
};

}  // namespace System
