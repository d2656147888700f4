/*
 * Keeps a shared list of enabled canvases and draws a canvas by flattening its subtree into nodes.
 * Draw stores the renderer's size before handing the canvas to Collect, because Scale and
 * ReferenceSize derive from screenSize_. It then renders the nodes in collected order, skipping
 * those without an enabled Graphic.
 */
#include "ui/Canvas.h"

#include <algorithm>
#include <array>

#include "core/SceneObject.h"
#include "ui/Graphic.h"
#include "ui/Outline.h"
#include "ui/Selectable.h"

namespace cv {

// A height of zero gives 1, so ReferenceSize has a usable divisor. At 1280x720 the scale is about
// 0.667 and the reference size 1920x1080.
float Canvas::Scale() const { return screenSize_.y > 0.0f ? screenSize_.y / ReferenceResolution.y : 1.0f; }

Vec2 Canvas::ReferenceSize() const { return screenSize_ / Scale(); }

std::vector<Ref<Canvas>>& Canvas::Registry() {
    static std::vector<Ref<Canvas>> registry;
    return registry;
}

void Canvas::OnEnable() { Registry().push_back(Ref<Canvas>(this)); }

void Canvas::OnDisable() {
    auto& registry = Registry();
    // Also sweeps out references whose canvas is already gone.
    std::erase_if(registry, [this](const Ref<Canvas>& r) { return !r || r.Get() == this; });
}

std::vector<Canvas*> Canvas::Active() {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : Registry())
        if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
    // Stable, so canvases with equal orders keep the order in which they were enabled.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->DrawOrder() < b->DrawOrder(); });
    return out;
}

void Canvas::Draw(Renderer& renderer) {
    screenSize_ = renderer.OutputSize();
    nodes_.clear();
    UiTree::Collect(*this, nodes_);
    for (const UiNode& node : nodes_) {
        Graphic* graphic = node.object->GetComponent<Graphic>();
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        GraphicDraw draw{node.rect, node.scale, node.pixelScale, Color::White().WithAlpha(node.alpha), std::nullopt};
        if (const Selectable* s = node.object->GetComponent<Selectable>(); s && s->IsActiveAndEnabled()) {
            const Color t = s->StateTint();
            // The state's alpha multiplies the node's: 0.5 in a node at 0.5 draws at 0.25.
            draw.tint = {t.r, t.g, t.b, t.a * node.alpha};
        }
        if (const Outline* outline = node.object->GetComponent<Outline>(); outline && outline->IsActiveAndEnabled()) {
            const Vec2 d = outline->EffectDistance() * node.pixelScale;
            // The four diagonal copies go first, so the graphic drawn afterwards covers all but
            // their shifted edges.
            for (const Vec2 offset : std::array<Vec2, 4>{Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}, Vec2{d.x, d.y}, Vec2{-d.x, d.y}}) {
                GraphicDraw copy = draw;
                copy.rect.x += offset.x;
                copy.rect.y += offset.y;
                copy.silhouette = outline->EffectColor();
                graphic->Render(renderer, copy);
            }
        }
        graphic->Render(renderer, draw);
    }
}

}  // namespace cv
