/*
 * Walks from the object up to the root; an enabled non-interactable group refuses at once, even if
 * it ignores its parents, and reaching the root allows.
 */
#include "ui/CanvasGroup.h"

#include "core/SceneObject.h"

namespace cv {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        for (CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!group->Interactable()) return false;
            if (group->IgnoreParentGroups()) return true;
        }
    }
    return true;
}

}  // namespace cv
