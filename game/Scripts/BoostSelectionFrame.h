#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}
class Boost;

/// Shows a frame on an improvement button while the shop has it selected, so the player sees which
/// price the wallet previews. Sits on the button; checks once per displayed frame, also while the
/// open shop holds the game's time.
class BoostSelectionFrame : public cv::Behaviour {
public:
    cv::Ref<Boost> boost;
    cv::Ref<cv::SceneObject> frame;

    void LateUpdate() override;
};
