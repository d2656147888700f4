/*
 * Swaps the camera's target and offset on entry and restores the saved pair on exit.
 */
#include "Camera/ShelterView.h"

#include "Camera/CameraControl.h"

namespace {
constexpr const char* MinerTag = "Player";
}  // namespace

void ShelterView::OnTriggerEnter2D(const cv::Contact2D& contact) {
    // A set _miner also means the swap is done; a second entry would otherwise save the focus
    // point as the miner.
    if (contact.otherTag != MinerTag || _miner) return;
    _miner = cameraControl->player;
    _minerOffset = cameraControl->offset;
    cameraControl->player = focus;
    cameraControl->offset = {};
}

void ShelterView::OnTriggerExit2D(const cv::Contact2D& contact) {
    if (contact.otherTag != MinerTag || !_miner) return;
    cameraControl->player = _miner;
    cameraControl->offset = _minerOffset;
    _miner.Reset();
}
