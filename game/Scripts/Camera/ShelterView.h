#pragma once
#include "core/Behaviour.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}
class CameraControl;

/// On the trigger zone over the shelter's inside: while the miner (tag "Player") is in it, the camera
/// follows a fixed point over the shelter instead of the miner, so the fight is in view: the ground on
/// both sides and the sky where the flyers patrol. The camera glides there with its own damping;
/// leaving gives the miner back to it.
class ShelterView : public cv::Behaviour {
public:
    cv::Ref<CameraControl> cameraControl;
    /// The point the camera frames while the miner is inside.
    cv::Ref<cv::SceneObject> focus;

    void OnTriggerEnter2D(const cv::Contact2D& contact) override;
    void OnTriggerExit2D(const cv::Contact2D& contact) override;

private:
    cv::Ref<cv::SceneObject> _miner;
    cv::Vec2 _minerOffset;
};
