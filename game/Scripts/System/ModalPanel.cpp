/*
 * Mirrors this object's enabled state, inverted, onto another object; an empty reference is
 * skipped.
 */
#include "ModalPanel.h"

#include "core/SceneObject.h"

namespace System {

void ModalPanel::OnEnable() {
    if (cv::SceneObject* o = suspended.Get()) o->SetActive(false);
}

void ModalPanel::OnDisable() {
    if (cv::SceneObject* o = suspended.Get()) o->SetActive(true);
}

}  // namespace System
