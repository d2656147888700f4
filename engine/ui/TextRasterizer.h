#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/RichText.h"
#include "ui/TextAlign.h"

namespace cv {

class FontChain;

/// Text laid out and drawn into RGBA pixels (bytes R, G, B, A), rows of width * 4 bytes, with what
/// the layout chose.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    int pixelSize = 0;                // the em height the text was drawn at
    std::vector<std::u32string> lines;  // as drawn, without the spaces a wrapped line ends at
    bool fits = true;                 // inside the box, when there is one
};

/// Lays coloured runs out in lines and draws them with SDL_ttf: each glyph takes the first font of
/// the chain that provides it, and every stretch of one font and one colour is drawn as one piece.
/// Text that does not fit its box is drawn smaller, down to the smallest size allowed, rather than
/// have a word cut: lines end only where LineBreaker allows. Only text that cannot fit even at the
/// smallest size wraps when it was asked not to, and only a word wider than the box at that size is
/// cut, between graphemes.
class TextRasterizer {
public:
    struct Layout {
        int pixelSize = 16;              // em height in screen pixels
        int smallestPixelSize = 0;       // the text may shrink to this to fit; 0 (or above pixelSize): never
        int smallestForWholeWords = 0;   // and further, to this, to keep a word from being cut
        std::optional<int> width;        // of the box, pixels; without a box the text is never fitted
        std::optional<int> height;       // of the box, pixels
        bool wrap = false;               // lines break to stay inside the width
        HorizontalAlign align = HorizontalAlign::Left;
    };

    /// An empty bitmap when there is nothing to draw or no font could be opened.
    static TextBitmap Render(const std::vector<TextRun>& runs, const FontChain& chain, const Layout& layout);
};

}  // namespace cv
