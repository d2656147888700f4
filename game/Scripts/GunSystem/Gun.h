#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

namespace GunSystem {

/// The shelter's gun turret. Battle mode shows and hides its on-screen controls.
class Gun : public cv::Behaviour {
public:
    static inline cv::Ref<Gun> Instance;

    /// The turret's on-screen controls, grouped under one object.
    cv::Ref<cv::SceneObject> controlButtons;

    void Awake() override;
};

}  // namespace GunSystem
