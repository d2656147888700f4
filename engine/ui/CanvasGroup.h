#pragma once
#include "core/Behaviour.h"

namespace cv {

class SceneObject;

/// One opacity and interaction switch for an object and everything under it. Groups nest: alphas
/// multiply and any group that turns interaction or raycasts off wins, up to a group that ignores
/// its parents.
class CanvasGroup : public Behaviour {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    /// Off: pointers pass through the group's elements to whatever lies below.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    /// False when an enabled group on the object or its parents turns interaction off.
    static bool AllowsInteraction(const SceneObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace cv
