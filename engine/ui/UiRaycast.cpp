/*
 * Answers hit tests from a list of nodes gathered once, in the constructor, so an instance kept
 * while the interface changes still answers for the old placement.
 */
#include "ui/UiRaycast.h"

#include <algorithm>

#include "core/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"

namespace cv {

namespace {

// The walk starts at o itself, so an object counts as within itself.
bool IsWithin(const SceneObject* o, const SceneObject& ancestor) {
    for (; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

}  // namespace

UiRaycast::UiRaycast() {
    for (const Canvas* canvas : Canvas::Active()) UiTree::Collect(*canvas, nodes_);
}

const UiNode* UiRaycast::TopmostAt(const std::vector<UiNode>& nodes, Vec2 screenPixels) {
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
        if (!n->blocksRaycasts || !n->rect.Contains(screenPixels)) continue;
        const Graphic* graphic = n->object->GetComponent<Graphic>();
        // The result points into the caller's vector and must not outlive it.
        if (graphic && graphic->IsActiveAndEnabled() && graphic->RaycastTarget()) return &*n;
    }
    return nullptr;
}

bool UiRaycast::IsCovered(const SceneObject& object) const {
    const auto self = std::find_if(nodes_.begin(), nodes_.end(), [&](const UiNode& n) { return n.object == &object; });
    if (self == nodes_.end()) return false;
    const RectF& r = self->rect;
    // Only the middle is tested: x 100 and w 40 give 120. Both pointers lead into nodes_, so
    // comparing addresses compares drawing order.
    const UiNode* top = TopmostAt(nodes_, {r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    // Whatever is drawn before the object lies under it, and its own children are part of it.
    return top && top > &*self && !IsWithin(top->object, object);
}

}  // namespace cv
