#include "KeyShortcut.h"

#include "core/SceneObject.h"
#include "ui/Button.h"
#include "ui/FocusNavigator.h"
#include "ui/KeyboardState.h"
#include "ui/UiRaycast.h"

namespace System {

void KeyShortcut::Update() {
    if (!cv::KeyboardState::WentDown(key) || cv::FocusNavigator::Handles(key)) return;
    const cv::UiRaycast screen;
    for (const cv::Ref<cv::Button>& candidate : buttons) {
        cv::Button* button = candidate.Get();
        if (button && Reachable(*button, screen) && !(passOver && passOver(*button))) {
            // One press, one action: a panel this press closes does not hand it on to what lies under it.
            cv::KeyboardState::Take(key);
            button->Press();
            return;
        }
    }
}

bool KeyShortcut::Reachable(const cv::Button& button, const cv::UiRaycast& screen) {
    return button.Owner().ActiveInHierarchy() && button.IsInteractable() && !screen.IsCovered(button.Owner());
}

}  // namespace System
