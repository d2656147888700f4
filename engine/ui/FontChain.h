#pragma once
#include <string_view>
#include <vector>

#include "ui/FontAsset.h"

namespace cv {

class FontLibrary;

/// The chosen font followed by fallbacks for glyphs it lacks: DejaVu Sans (Latin, Cyrillic, Greek),
/// then Noto Sans CJK (Japanese, Korean, Chinese), bold ones for a bold choice.
class FontChain {
public:
    FontChain(FontAsset primary, FontLibrary& library);

    const std::vector<FontAsset>& Fonts() const { return fonts_; }
    /// Index in Fonts() of the first font that provides the code point; 0 (the chosen font, which
    /// draws its missing-glyph box) when none does. Line breaks and other controls go to 0.
    int FontFor(char32_t codePoint, int pixelSize) const;
    /// True when some font of the chain provides every code point but controls.
    bool Covers(std::u32string_view text) const;
    FontLibrary& Library() const { return library_; }

private:
    bool Provides(int index, char32_t codePoint, int pixelSize) const;

    std::vector<FontAsset> fonts_;
    FontLibrary& library_;
};

}  // namespace cv
