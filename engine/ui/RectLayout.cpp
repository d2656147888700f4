/*
 * Resolves anchors, pivot and offsets into a rectangle inside a given parent, or asks UiTree for
 * the one on screen.
 */
#include "ui/RectLayout.h"

#include "core/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/UiTree.h"

namespace cv {

RectF RectLayout::LocalRect(const RectF& parent) const {
    const Vec2 lo{parent.x + anchorMin_.x * parent.w, parent.y + anchorMin_.y * parent.h};
    const Vec2 hi{parent.x + anchorMax_.x * parent.w, parent.y + anchorMax_.y * parent.h};
    // Anchors at 0 and 1 with a sizeDelta of -20 in a parent 200 wide give 180; a centred pivot
    // then starts it at 10.
    const Vec2 size = (hi - lo) + sizeDelta_;
    const Vec2 pivotAt = lo + Vec2::Scale(hi - lo, pivot_) + anchoredPosition_;
    return {pivotAt.x - pivot_.x * size.x, pivotAt.y - pivot_.y * size.y, size.x, size.y};
}

RectF RectLayout::ScreenRect() const {
    const std::optional<UiNode> node = UiTree::Locate(Owner());
    // An object UiTree cannot locate gets a default RectF.
    return node ? node->rect : RectF{};
}

}  // namespace cv
