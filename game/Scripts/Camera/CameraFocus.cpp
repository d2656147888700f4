/*
 * Trigger events hide or show the miner's parts, raise the matching static event and start a
 * coroutine that steps the camera size towards its new bound. Start must record the default size
 * before the shrinking routine can return to it.
 */
#include "Camera/CameraFocus.h"

#include "core/SceneObject.h"
#include "render/Camera.h"

namespace {
constexpr float SizeStep = 0.1f;  // world units of half height per step
constexpr const char* MinerTag = "Player";
}  // namespace

void CameraFocus::Start() { _defaultCameraSize = mainCamera->OrthographicSize(); }

void CameraFocus::OnTriggerEnter2D(const cv::Contact2D& contact) {
    if (contact.otherTag != MinerTag) return;
    ShowMinerParts(false);
    OnShelterEnter.Invoke();
    // Stops a shrink still under way, or the two routines would pull the size in opposite
    // directions. The new one continues from the current size.
    StopAllRoutines();
    StartRoutine(IncreaseCameraSize());
}

void CameraFocus::OnTriggerExit2D(const cv::Contact2D& contact) {
    if (contact.otherTag != MinerTag) return;
    ShowMinerParts(true);
    OnShelterExit.Invoke();
    StopAllRoutines();
    StartRoutine(DecreaseCameraSize());
}

void CameraFocus::ShowMinerParts(bool visible) {
    if (playerLight) playerLight->SetActive(visible);
    if (drill) drill->SetActive(visible);
}

// Neither routine snaps to its bound: the last step may pass it, as the size steps are fixed.
cv::Routine CameraFocus::IncreaseCameraSize() {
    // From a size of 5 to the default 8 takes about 30 steps, at least 0.6 seconds with the
    // default wait.
    while (mainCamera->OrthographicSize() < increaseCameraSize) {
        mainCamera->SetOrthographicSize(mainCamera->OrthographicSize() + SizeStep);
        co_await cv::WaitSeconds{focusingSpeed};
    }
}

cv::Routine CameraFocus::DecreaseCameraSize() {
    while (mainCamera->OrthographicSize() > _defaultCameraSize) {
        mainCamera->SetOrthographicSize(mainCamera->OrthographicSize() - SizeStep);
        co_await cv::WaitSeconds{focusingSpeed};
    }
}
