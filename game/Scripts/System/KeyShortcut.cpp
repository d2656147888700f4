/*
 * Polls one key every frame and passes its press to the first usable button in the list.
 */
#include "KeyShortcut.h"

#include "core/SceneObject.h"
#include "ui/Button.h"
#include "ui/FocusNavigator.h"
#include "ui/KeyboardState.h"

namespace System {

void KeyShortcut::Update() {
    if (!cv::KeyboardState::WentDown(key) || cv::FocusNavigator::Handles(key)) return;
    for (const cv::Ref<cv::Button>& candidate : buttons) {
        cv::Button* button = candidate.Get();
        if (button && button->Owner().ActiveInHierarchy() && button->IsInteractable()) {
            button->Press();
            // One key press reaches one button, so closing a panel can't also trigger a later
            // candidate.
            return;
        }
    }
}

}  // namespace System
