#include "PanelSwitch.h"

#include "FadeAnimation.h"
#include "core/SceneObject.h"

namespace System {

void PanelSwitch::Show() {
    // Off and on again: a fade-out still running is dropped and the fade-in starts afresh.
    panel->SetActive(false);
    panel->SetActive(true);
}

void PanelSwitch::Hide() {
    if (!panel->ActiveInHierarchy()) return;
    if (FadeAnimation* fade = panel->GetComponent<FadeAnimation>()) {
        fade->StopAllRoutines();  // a fade-in still running would hold the panel up against the fade-out
        fade->EndFadeAnimCanvasGroup();
    }
    else
        panel->SetActive(false);
}

}  // namespace System
