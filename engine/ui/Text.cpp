#include "ui/Text.h"

#include <algorithm>
#include <cmath>

#include "ui/Canvas.h"
#include "ui/FontChain.h"
#include "ui/FontLibrary.h"
#include "ui/RichText.h"
#include "ui/TextRasterizer.h"
#include "ui/Utf8.h"

namespace cv {

namespace {
constexpr int SmallestLegiblePixels = 16;
constexpr float ScreenHeightsPerMinimum = 36.0f;
// A label its layout asks at or near the minimum may shrink further, at most by this share of its
// size, to keep a word whole: a word cut in two reads worse than one a little smaller than the text
// around it. Nothing else makes a label smaller than the minimum.
constexpr float MostShrinkForAWord = 0.75f;

int ShrunkForAWord(int pixelSize) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * MostShrinkForAWord)));
}

/// Texture pixels of a box side drawn `screen` pixels long at `scale`; 0 for a side with no length.
int BoxSide(float screen, float scale) {
    return screen >= 1.0f && scale > 0.0f ? static_cast<int>(std::lround(screen / scale)) : 0;
}
}  // namespace

Text::Text() { SetRaycastTarget(false); }

int Text::MinimumPixelSize(float screenHeight) {
    return std::max(SmallestLegiblePixels, static_cast<int>(std::ceil(screenHeight / ScreenHeightsPerMinimum)));
}

void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

Texture* Text::Ensure(Renderer& renderer, Cached& cache, const Key& key, bool silhouette) {
    if (cache.valid && cache.key == key) return cache.texture.get();
    cache = {key, nullptr, true};
    ++renderCount_;
    ++totalRenders_;
    const Color base{key.r, key.g, key.b, 1.0f};
    std::vector<TextRun> runs = key.rich ? RichText::Parse(key.text, base) : RichText::Plain(key.text, base);
    if (silhouette)
        for (TextRun& run : runs) run.color = Color::White().WithAlpha(run.color.a);
    const FontChain chain(key.font, FontLibrary::Shared());
    TextRasterizer::Layout layout;
    layout.pixelSize = key.pixelSize;
    layout.smallestPixelSize = key.smallestPixelSize;
    layout.smallestForWholeWords = key.smallestForWholeWords;
    if (key.width > 0) layout.width = key.width;
    if (key.height > 0) layout.height = key.height;
    layout.wrap = key.wrap;
    layout.align = key.align;
    const TextBitmap bitmap = TextRasterizer::Render(runs, chain, layout);
    if (!silhouette) {
        drawn_ = {bitmap.pixelSize, {}, bitmap.fits};
        for (const std::u32string& line : bitmap.lines) drawn_.lines.push_back(utf8::Encode(line));
    }
    if (bitmap.width > 0)
        cache.texture = renderer.TextureFromPixels(bitmap.width, bitmap.height, bitmap.rgba.data(), bitmap.width * 4);
    return cache.texture.get();
}

void Text::Render(Renderer& renderer, const GraphicDraw& draw) {
    const Color color = DrawColor(draw);
    if (text_.empty() || color.a <= 0.0f || fontSize_ <= 0.0f) return;
    const bool silhouette = draw.silhouette.has_value();
    const Color own = GetColor();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * draw.pixelScale)));
    Key key{text_,
            font_,
            pixelSize,
            MinimumPixelSize(draw.pixelScale * Canvas::ReferenceResolution.y),
            ShrunkForAWord(pixelSize),
            wrap_ ? std::max(1, BoxSide(draw.rect.w, draw.scale.x)) : BoxSide(draw.rect.w, draw.scale.x),
            BoxSide(draw.rect.h, draw.scale.y),
            wrap_,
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
