#pragma once
#include "core/Behaviour.h"
#include "core/Event.h"
#include "core/Ref.h"

namespace cv {
class Camera;
class SceneObject;
}  // namespace cv

/// The trigger zone over the inside of the shelter. While the miner is inside, the camera slowly
/// widens and the miner's light and drill are hidden; entering and leaving are announced to the whole
/// process through OnShelterEnter and OnShelterExit.
class CameraFocus : public cv::Behaviour {
public:
    /// Raised when the miner (tag "Player") enters the shelter zone. Lives for the whole process.
    static inline cv::Event<> OnShelterEnter;
    /// Raised when the miner leaves the shelter zone.
    static inline cv::Event<> OnShelterExit;

    cv::Ref<cv::Camera> mainCamera;
    cv::Ref<cv::SceneObject> playerLight;
    cv::Ref<cv::SceneObject> drill;
    /// Seconds of game time between two size steps of 0.1.
    float focusingSpeed = 0.02f;
    /// Orthographic size (half height, world units) that the camera grows to inside the shelter.
    float increaseCameraSize = 8.0f;

    /// First frame: remembers the camera's size as the one to return to.
    void Start() override;
    void OnTriggerEnter2D(const cv::Contact2D& contact) override;
    void OnTriggerExit2D(const cv::Contact2D& contact) override;

    float DefaultCameraSize() const { return _defaultCameraSize; }

private:
    cv::Routine IncreaseCameraSize();
    cv::Routine DecreaseCameraSize();
    void ShowMinerParts(bool visible);

    float _defaultCameraSize = 0.0f;
};
