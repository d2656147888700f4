/*
 * Compares each cap's own active flag with the wanted state every frame and calls SetActive only
 * when they differ; an unset cap is skipped.
 */
#include "System/KeyHint.h"

#include "core/SceneObject.h"
#include "ui/KeyboardState.h"

namespace System {

void KeyHint::Update() {
    const cv::InputHand hand = cv::KeyboardState::LastHand();
    if (cv::SceneObject* cap = keyCap.Get(); cap && cap->ActiveSelf() != (hand == cv::InputHand::Keyboard))
        cap->SetActive(hand == cv::InputHand::Keyboard);
    if (cv::SceneObject* cap = padCap.Get(); cap && cap->ActiveSelf() != (hand == cv::InputHand::Gamepad))
        cap->SetActive(hand == cv::InputHand::Gamepad);
}

}  // namespace System
