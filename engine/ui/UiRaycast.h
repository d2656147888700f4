#pragma once
#include <vector>

#include "core/Math.h"
#include "ui/UiTree.h"

namespace cv {

class SceneObject;

/// What a pointer would meet on screen. Pointers go to the topmost element under them; keys and
/// gamepad buttons ask the same question so that they reach only what a pointer could, never a
/// control under a panel, a loading screen or an ad.
class UiRaycast {
public:
    /// The elements of every active canvas as they are placed now, in drawing order.
    UiRaycast();

    /// The topmost node at the place whose graphic takes pointers; nodes in drawing order.
    static const UiNode* TopmostAt(const std::vector<UiNode>& nodes, Vec2 screenPixels);
    /// True when a pointer at the middle of the object would land on something drawn over it that is
    /// not part of it. An object on no active canvas has nothing over it.
    bool IsCovered(const SceneObject& object) const;

private:
    std::vector<UiNode> nodes_;
};

}  // namespace cv
