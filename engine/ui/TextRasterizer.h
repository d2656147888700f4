#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/RichText.h"
#include "ui/TextAlign.h"

namespace cv {

class FontChain;

/// Text laid out and drawn into RGBA pixels (bytes R, G, B, A), rows of width * 4 bytes.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

/// Lays coloured runs out in lines and draws them with SDL_ttf: each glyph takes the first font of
/// the chain that provides it, and every stretch of one font and one colour is drawn as one piece.
class TextRasterizer {
public:
    struct Layout {
        int pixelSize = 16;                 // em height in screen pixels
        std::optional<int> wrapWidth;       // pixels; lines break at spaces (or between CJK glyphs)
        HorizontalAlign align = HorizontalAlign::Left;
    };

    /// An empty bitmap when there is nothing to draw or no font could be opened.
    static TextBitmap Render(const std::vector<TextRun>& runs, const FontChain& chain, const Layout& layout);
};

}  // namespace cv
