#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/FontAsset.h"
#include "ui/Graphic.h"
#include "ui/TextAlign.h"

namespace cv {

/// A UTF-8 label. It is drawn from a texture that SDL_ttf renders at the screen's pixel size; the
/// texture is rendered again only when the text, font, size, colour (not its alpha) or box size
/// changes, so fades and steady labels cost no rendering. Glyphs the font lacks come from the
/// fallback fonts; `<color=...>` tags colour parts of the text. A text that does not fit its box is
/// drawn smaller, down to MinimumPixelSize, before any word of it is cut (see TextRasterizer).
class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return text_; }
    void SetText(std::string utf8) { text_ = std::move(utf8); }
    const FontAsset& Font() const { return font_; }
    void SetFont(FontAsset font) { font_ = std::move(font); }
    /// Em height in reference pixels.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    HorizontalAlign GetHorizontalAlign() const { return horizontal_; }
    VerticalAlign GetVerticalAlign() const { return vertical_; }
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    /// On: lines break to stay inside the rectangle's width. Off: one line per '\n', unless the text
    /// cannot fit on them even at the smallest size.
    bool Wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }
    bool RichText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }

    /// Times this label rendered its texture (its silhouette for an outline included).
    uint64_t RenderCount() const { return renderCount_; }
    /// Renders of every label since the process started.
    static uint64_t TotalRenderCount() { return totalRenders_; }

    /// What the last drawing showed: the em height in screen pixels, the lines (UTF-8, without the
    /// spaces a wrapped line ends at) and whether they stayed inside the box.
    struct Drawn {
        int pixelSize = 0;
        std::vector<std::string> lines;
        bool fits = true;
    };
    const Drawn& LastDrawn() const { return drawn_; }

    /// The smallest em height, in screen pixels, a text may shrink to on a screen this tall: readable
    /// on a phone held at arm's length.
    static int MinimumPixelSize(float screenHeight);

    void Render(Renderer& renderer, const GraphicDraw& draw) override;

private:
    /// What the texture was rendered from; a different key means rendering again.
    struct Key {
        std::string text;
        FontAsset font;
        int pixelSize = 0;
        int smallestPixelSize = 0;
        int smallestForWholeWords = 0;
        int width = 0;   // of the box in texture pixels; 0 for none
        int height = 0;
        bool wrap = false;
        HorizontalAlign align = HorizontalAlign::Left;
        bool rich = true;
        float r = 0, g = 0, b = 0;  // the silhouette is rendered white
        const Renderer* renderer = nullptr;
        bool operator==(const Key&) const = default;
    };
    struct Cached {
        Key key;
        std::shared_ptr<Texture> texture;
        bool valid = false;
    };
    Texture* Ensure(Renderer& renderer, Cached& cache, const Key& key, bool silhouette);
    void Place(Renderer& renderer, const Texture& texture, const GraphicDraw& draw, Color color) const;

    std::string text_;
    FontAsset font_ = FontAsset::DejaVuSans();
    float fontSize_ = 32.0f;
    HorizontalAlign horizontal_ = HorizontalAlign::Left;
    VerticalAlign vertical_ = VerticalAlign::Top;
    bool wrap_ = true;
    bool richText_ = true;

    Drawn drawn_;
    Cached texture_;
    Cached silhouette_;
    uint64_t renderCount_ = 0;
    static inline uint64_t totalRenders_ = 0;
};

}  // namespace cv
