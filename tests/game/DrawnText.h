#pragma once
#include <optional>

#include "core/SceneObject.h"
#include "ui/FakeRenderer.h"
#include "ui/Text.h"
#include "ui/UiTree.h"

namespace cv::test {

/// A text as drawn now, against its own rectangle (screen pixels).
struct Drawn {
    RectF box;
    RectF text;
};

/// Draws the object's text on a fake renderer of the given screen size; nothing when the object has
/// no text, is not laid out in a canvas, or draws no glyph.
inline std::optional<Drawn> DrawnText(SceneObject& o, Vec2 screen = {1280.0f, 720.0f}) {
    const std::optional<UiNode> node = UiTree::Locate(o);
    Text* text = o.GetComponent<Text>();
    if (!node || !text) return std::nullopt;
    FakeRenderer renderer;
    renderer.size = screen;
    text->Render(renderer, GraphicDraw{node->rect, node->scale, node->pixelScale, Color::White(), std::nullopt});
    if (renderer.quads.empty()) return std::nullopt;
    return Drawn{node->rect, renderer.quads.back().Bounds()};
}

}  // namespace cv::test
