/*
 * Builds an ordered list of fonts and asks the library's opened fonts, first to last, which one
 * has a glyph. FontFor and Covers share the Provides test but treat a miss differently: index 0
 * against false.
 */
#include "ui/FontChain.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "ui/FontLibrary.h"

namespace cv {

namespace {
constexpr int CoverageProbeSize = 16;  // glyph coverage does not depend on the size

bool IsControl(char32_t cp) { return cp < 0x20 || cp == 0x7F; }
}  // namespace

FontChain::FontChain(FontAsset primary, FontLibrary& library) : library_(library) {
    // Read before primary is moved from on the next line.
    const bool bold = primary.IsBold();
    fonts_.push_back(std::move(primary));
    for (FontAsset fallback : {bold ? FontAsset::DejaVuSansBold() : FontAsset::DejaVuSans(),
                               bold ? FontAsset::NotoSansCJKBold() : FontAsset::NotoSansCJK()}) {
        // A fallback equal to the chosen font is skipped, so choosing DejaVuSans gives two fonts,
        // not three.
        if (std::find(fonts_.begin(), fonts_.end(), fallback) == fonts_.end()) fonts_.push_back(fallback);
    }
}

bool FontChain::Provides(int index, char32_t codePoint, int pixelSize) const {
    TTF_Font* font = library_.Get(fonts_[index], pixelSize);
    // A font that could not be opened counts as lacking the glyph, so the search moves on to the
    // next.
    return font && TTF_GlyphIsProvided32(font, codePoint) != 0;
}

int FontChain::FontFor(char32_t codePoint, int pixelSize) const {
    if (IsControl(codePoint)) return 0;
    for (int i = 0; i < static_cast<int>(fonts_.size()); ++i)
        if (Provides(i, codePoint, pixelSize)) return i;
    return 0;
}

bool FontChain::Covers(std::u32string_view text) const {
    return std::all_of(text.begin(), text.end(), [&](char32_t cp) {
        if (IsControl(cp)) return true;
        for (int i = 0; i < static_cast<int>(fonts_.size()); ++i)
            if (Provides(i, cp, CoverageProbeSize)) return true;
        return false;
    });
}

}  // namespace cv
