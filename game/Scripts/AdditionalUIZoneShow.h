#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

/// A zone of the shelter inside which the wallet, the shelter's hit-point bar and the ammunition
/// count are shown.
class AdditionalUIZoneShow : public cv::Behaviour {
public:
    cv::Ref<cv::SceneObject> resourcesCanvas;
    cv::Ref<cv::SceneObject> hpBar;
    cv::Ref<cv::SceneObject> bulletCountText;

    void OnTriggerEnter2D(const cv::Contact2D& contact) override;
    void OnTriggerExit2D(const cv::Contact2D& contact) override;

private:
    void Show(bool visible);
};
