/*
 * Draws a label as one textured quad, reusing the texture for as long as its key stays equal.
 * Render builds the key from the label and the draw request, Ensure rasterises the text when the
 * key differs, and Place aligns the texture in the rectangle. The coloured text and the white
 * silhouette have separate caches, so drawing both in a frame does not make them replace each
 * other.
 */
#include "ui/Text.h"

#include <cmath>

#include "ui/FontChain.h"
#include "ui/FontLibrary.h"
#include "ui/RichText.h"
#include "ui/TextRasterizer.h"

namespace cv {

Text::Text() { SetRaycastTarget(false); }

void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

Texture* Text::Ensure(Renderer& renderer, Cached& cache, const Key& key, bool silhouette) {
    if (cache.valid && cache.key == key) return cache.texture.get();
    // Marked valid before rendering, so a text that yields no bitmap is not tried again until its
    // key changes.
    cache = {key, nullptr, true};
    ++renderCount_;
    ++totalRenders_;
    // Alpha stays 1 because Render applies it through the tint, which lets a fade keep the
    // texture.
    const Color base{key.r, key.g, key.b, 1.0f};
    std::vector<TextRun> runs = key.rich ? RichText::Parse(key.text, base) : RichText::Plain(key.text, base);
    // White lets the colour come from the tint alone; each run keeps its own alpha.
    if (silhouette)
        for (TextRun& run : runs) run.color = Color::White().WithAlpha(run.color.a);
    const FontChain chain(key.font, FontLibrary::Shared());
    TextRasterizer::Layout layout;
    layout.pixelSize = key.pixelSize;
    if (key.wrapWidth > 0) layout.wrapWidth = key.wrapWidth;
    layout.align = key.align;
    const TextBitmap bitmap = TextRasterizer::Render(runs, chain, layout);
    if (bitmap.width > 0)
        cache.texture = renderer.TextureFromPixels(bitmap.width, bitmap.height, bitmap.rgba.data(), bitmap.width * 4);
    return cache.texture.get();
}

void Text::Render(Renderer& renderer, const GraphicDraw& draw) {
    const Color color = DrawColor(draw);
    if (text_.empty() || color.a <= 0.0f || fontSize_ <= 0.0f) return;
    const bool silhouette = draw.silhouette.has_value();
    const Color own = GetColor();
    // The wrap width is taken before scaling: a 200 pixel rectangle shrunk to 0.95 arrives 190
    // wide, and 190 / 0.95 is 200 again, so a press does not move the line breaks. With wrapping
    // on it is at least 1, since 0 means no wrapping.
    Key key{text_,
            font_,
            std::max(1, static_cast<int>(std::lround(fontSize_ * draw.pixelScale))),
            wrap_ ? std::max(1, static_cast<int>(std::lround(draw.rect.w / draw.scale.x))) : 0,
            horizontal_,
            richText_,
            silhouette ? 1.0f : own.r,
            silhouette ? 1.0f : own.g,
            silhouette ? 1.0f : own.b,
            &renderer};
    const Texture* texture = Ensure(renderer, silhouette ? silhouette_ : texture_, key, silhouette);
    if (!texture) return;
    // The colour is in the texture already; the tint adds press shading and the alpha.
    Place(renderer, *texture, draw, silhouette ? color : Color{draw.tint.r, draw.tint.g, draw.tint.b, color.a});
}

void Text::Place(Renderer& renderer, const Texture& texture, const GraphicDraw& draw, Color color) const {
    const RectF& r = draw.rect;
    const float w = static_cast<float>(texture.Width()) * draw.scale.x;
    const float h = static_cast<float>(texture.Height()) * draw.scale.y;
    const float x = horizontal_ == HorizontalAlign::Left ? r.x
                    : horizontal_ == HorizontalAlign::Center ? r.x + (r.w - w) * 0.5f
                                                             : r.x + r.w - w;
    const float y = vertical_ == VerticalAlign::Top ? r.y
                    : vertical_ == VerticalAlign::Middle ? r.y + (r.h - h) * 0.5f
                                                         : r.y + r.h - h;
    // Whole pixels keep the glyphs sharp.
    const float px = std::round(x);
    const float py = std::round(y);
    const Vec2 corners[4] = {{px, py}, {px + w, py}, {px + w, py + h}, {px, py + h}};
    renderer.DrawQuad(texture, corners, {0, 0, 1, 1}, color);
}

}  // namespace cv
