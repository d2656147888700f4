#pragma once
#include "core/Behaviour.h"
#include "core/Math.h"
#include "render/Renderer.h"

namespace cv {

/// Where a user-interface object sits inside its parent's rectangle, in reference pixels of the
/// canvas (1920x1080 design; y grows upwards, as in the anchors). Anchors are fractions (0..1) of the
/// parent's rectangle; with equal anchors the size is `SizeDelta`, with spread anchors SizeDelta is
/// added to the anchored span. `AnchoredPosition` moves the pivot from its anchored place. The
/// transform's scale shrinks or grows the object and its children about the pivot.
/// An object without a RectLayout fills its parent.
class RectLayout : public Behaviour {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 a) { anchorMin_ = a; }
    void SetAnchorMax(Vec2 a) { anchorMax_ = a; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    /// Fractions of the own rectangle (0.5, 0.5 is the centre).
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { pivot_ = p; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 p) { anchoredPosition_ = p; }

    /// The own rectangle in the parent's space (reference pixels, y up, origin bottom-left) when the
    /// parent's rectangle there is `parent`.
    RectF LocalRect(const RectF& parent) const;
    /// The pivot's place in the parent's space, for a rectangle from LocalRect.
    Vec2 PivotPoint(const RectF& local) const { return {local.x + pivot_.x * local.w, local.y + pivot_.y * local.h}; }
    /// The rectangle on screen (pixels, origin top-left, y down) through the parents and the canvas;
    /// empty when the object is not under an active canvas.
    RectF ScreenRect() const;
    bool Contains(Vec2 screenPoint) const { return ScreenRect().Contains(screenPoint); }

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 anchoredPosition_;
};

}  // namespace cv
