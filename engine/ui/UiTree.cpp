/*
 * Works out where each active object under a canvas lies on screen, with its scale, alpha and
 * raycast blocking. A Frame is handed from parent to child: Enter applies the object's layout,
 * scale and canvas groups to it, and ToNode turns the result into screen pixels. Collect walks
 * down from the canvas and lists parents before their children; Locate climbs from one object to
 * the nearest active canvas and takes the same steps back down.
 */
#include "ui/UiTree.h"

#include "core/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/RectLayout.h"
#include "ui/Selectable.h"

namespace cv {

namespace {

/// canvas point = offset + layout point * scale (per axis); maps an object's layout space to the canvas.
struct Affine {
    Vec2 offset;
    Vec2 scale{1.0f, 1.0f};
    Vec2 Apply(Vec2 p) const { return offset + Vec2::Scale(p, scale); }
};

// Rectangles stay unscaled here; scaling gathers in the map, so layout is computed as if nothing
// were scaled.
struct Frame {
    RectF rect;  // in the parent's layout space (reference pixels, y up)
    Affine map;  // the object's own layout space to the canvas
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

Frame RootFrame(const Canvas& canvas) {
    const Vec2 size = canvas.ReferenceSize();
    return {{0.0f, 0.0f, size.x, size.y}, {}, 1.0f, true};
}

/// The canvas's own object always covers the screen, whatever its layout says.
Frame Enter(const SceneObject& object, const Frame& parent, bool isCanvas) {
    Frame f = parent;
    if (!isCanvas) {
        // Without a layout the rectangle copied from the parent stays, and scaling is about its
        // centre.
        Vec2 pivot{parent.rect.x + parent.rect.w * 0.5f, parent.rect.y + parent.rect.h * 0.5f};
        if (const RectLayout* layout = object.GetComponent<RectLayout>()) {
            f.rect = layout->LocalRect(parent.rect);
            pivot = layout->PivotPoint(f.rect);
        }
        // A scale of 0.95 about pivot x 100, under a parent that maps one to one, gives the offset
        // 100 * 0.05 = 5, so the pivot still lands on 5 + 95 = 100.
        Vec2 s = object.GetTransform().LocalScale();
        if (const Selectable* selectable = object.GetComponent<Selectable>(); selectable && selectable->IsActiveAndEnabled())
            s *= selectable->StateScale();
        // Scaling about the pivot, then the parent's mapping.
        f.map.offset = parent.map.offset + Vec2::Scale(Vec2::Scale(pivot, Vec2{1.0f - s.x, 1.0f - s.y}), parent.map.scale);
        f.map.scale = Vec2::Scale(s, parent.map.scale);
    }
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->IsActiveAndEnabled()) continue;
        // Starts over from the group's own values; otherwise alphas multiply, so 0.5 under 0.5
        // gives 0.25.
        if (group->IgnoreParentGroups()) {
            f.alpha = group->Alpha();
            f.blocksRaycasts = group->BlocksRaycasts();
        } else {
            f.alpha *= group->Alpha();
            f.blocksRaycasts = f.blocksRaycasts && group->BlocksRaycasts();
        }
    }
    return f;
}

UiNode ToNode(SceneObject& object, const Frame& f, const Canvas& canvas) {
    const Vec2 lo = f.map.Apply({f.rect.x, f.rect.y});
    const Vec2 hi = f.map.Apply({f.rect.x + f.rect.w, f.rect.y + f.rect.h});
    const float k = canvas.Scale();
    const float screenHeight = canvas.ScreenSize().y;
    UiNode node;
    node.object = &object;
    // The top edge on screen comes from the upper canvas edge: at scale 1 on a screen 1080 pixels
    // high, y 100 to 300 gives top 780 and height 200.
    node.rect = {lo.x * k, screenHeight - hi.y * k, (hi.x - lo.x) * k, (hi.y - lo.y) * k};
    node.scale = f.map.scale;
    node.pixelScale = k;
    node.alpha = f.alpha;
    node.blocksRaycasts = f.blocksRaycasts;
    return node;
}

void Visit(SceneObject& object, const Frame& parent, bool isCanvas, const Canvas& canvas, std::vector<UiNode>& out) {
    const Frame f = Enter(object, parent, isCanvas);
    out.push_back(ToNode(object, f, canvas));
    // An inactive child is skipped with its whole subtree.
    for (SceneObject* child : object.Children())
        if (child->IsAlive() && child->ActiveInHierarchy()) Visit(*child, f, false, canvas, out);
}

const Canvas* CanvasAbove(SceneObject& object, std::vector<SceneObject*>& path) {
    for (SceneObject* o = &object; o; o = o->Parent()) {
        path.push_back(o);
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) return canvas;
    }
    return nullptr;
}

}  // namespace

void UiTree::Collect(const Canvas& canvas, std::vector<UiNode>& out) {
    SceneObject& root = canvas.Owner();
    if (!root.ActiveInHierarchy()) return;
    Visit(root, RootFrame(canvas), true, canvas, out);
}

std::optional<UiNode> UiTree::Locate(SceneObject& object) {
    if (!object.IsAlive() || !object.ActiveInHierarchy()) return std::nullopt;
    std::vector<SceneObject*> path;
    const Canvas* canvas = CanvasAbove(object, path);
    if (!canvas) return std::nullopt;
    Frame f = RootFrame(*canvas);
    // The path was gathered upwards, so it is read in reverse, which makes the canvas's own object
    // the first to enter.
    for (auto it = path.rbegin(); it != path.rend(); ++it) f = Enter(**it, f, it == path.rbegin());
    return ToNode(object, f, *canvas);
}

}  // namespace cv
