#pragma once
#include <optional>
#include <vector>

#include "render/Renderer.h"

namespace cv {

class Canvas;
class SceneObject;

/// One active object of a canvas, placed on screen.
struct UiNode {
    SceneObject* object = nullptr;
    RectF rect;                // screen pixels (y down), every scale applied
    Vec2 scale{1.0f, 1.0f};    // product of the transform and press scales down to the object
    float pixelScale = 1.0f;   // screen pixels per reference pixel
    float alpha = 1.0f;        // product of the canvas groups above and on the object
    bool blocksRaycasts = true;
};

/// Places the objects of a canvas: anchors, pivots and scales from the canvas (the whole screen) down.
class UiTree {
public:
    /// The canvas's object and every active object below it, parents before children (drawing order).
    static void Collect(const Canvas& canvas, std::vector<UiNode>& out);
    /// The node of one object, found through its nearest canvas; nullopt without an active canvas
    /// above it or when the object is inactive.
    static std::optional<UiNode> Locate(SceneObject& object);
};

}  // namespace cv
