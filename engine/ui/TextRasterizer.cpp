#include "ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include "ui/FontChain.h"
#include "ui/FontLibrary.h"
#include "ui/LineBreaker.h"
#include "ui/Utf8.h"

namespace cv {

namespace {

struct Glyph {
    char32_t cp;
    Color color;
    int font;     // index in the chain
    int advance;  // pixels
};
using Line = std::vector<Glyph>;

/// How far lines may break to stay inside the width.
enum class Wrapping {
    None,             // only at '\n'
    AtOpportunities,  // where the language allows; a longer word passes the width
    InsideWords,      // and a word longer than the width is cut between graphemes
};

/// The text and its break rules, independent of the size.
struct Shaped {
    std::u32string text;
    std::vector<Color> colors;
    std::vector<bool> breaks;     // LineBreaker::BreaksBefore
    std::vector<bool> graphemes;  // LineBreaker::GraphemeStarts
};

Shaped Shape(const std::vector<TextRun>& runs) {
    Shaped shaped;
    for (const TextRun& run : runs) {
        shaped.text += run.text;
        shaped.colors.insert(shaped.colors.end(), run.text.size(), run.color);
    }
    shaped.breaks = LineBreaker::BreaksBefore(shaped.text);
    shaped.graphemes = LineBreaker::GraphemeStarts(shaped.text);
    return shaped;
}

/// The glyphs in stretches of one font and one colour, each drawn as one piece: calls
/// piece(first, last) for each, in order.
template <typename Piece>
void ForEachPiece(const Glyph* first, const Glyph* last, Piece piece) {
    while (first < last) {
        const Glyph* end = first + 1;
        while (end < last && end->font == first->font && end->color == first->color) ++end;
        piece(first, end);
        first = end;
    }
}

std::string Utf8Of(const Glyph* first, const Glyph* last) {
    std::u32string text;
    for (const Glyph* g = first; g < last; ++g) text.push_back(g->cp);
    return utf8::Encode(text);
}

/// The width SDL_ttf draws the glyphs at, piece by piece as they are drawn.
int MeasuredWidth(const Glyph* first, const Glyph* last, const std::vector<TTF_Font*>& fonts) {
    int width = 0;
    ForEachPiece(first, last, [&](const Glyph* a, const Glyph* b) {
        int w = 0;
        TTF_SizeUTF8(fonts[a->font], Utf8Of(a, b).c_str(), &w, nullptr);
        width += w;
    });
    return width;
}

/// Greedy line breaking over glyphs [0, n): a glyph that would pass the width moves the line's tail,
/// from its last break opportunity, to a new line. Spaces a wrapped line ends at are dropped.
class LineBuilder {
public:
    LineBuilder(const Shaped& shaped, const std::vector<Glyph>& glyphs, const std::vector<TTF_Font*>& fonts)
        : shaped_(shaped), glyphs_(glyphs), fonts_(fonts) {}

    std::vector<Line> Break(std::optional<int> width, Wrapping mode) {
        width_ = width.value_or(0);
        std::vector<Line> lines;
        std::size_t start = 0;
        std::size_t lastBreak = 0;  // a line may start here; 0 (or start) means none yet
        for (std::size_t i = 0; i < glyphs_.size(); ++i) {
            const char32_t cp = glyphs_[i].cp;
            if (cp == U'\n') {
                lines.push_back(Take(start, i));
                start = i + 1;
                lastBreak = 0;
                continue;
            }
            if (i > start && shaped_.breaks[i]) lastBreak = i;
            if (mode == Wrapping::None || !width || i == start || LineBreaker::IsBreakingSpace(cp)) continue;
            if (WidthOf(start, i + 1) <= *width) continue;
            std::size_t cut = lastBreak > start ? lastBreak : 0;
            if (cut == 0 && mode == Wrapping::InsideWords) cut = LastGraphemeStart(start, i);
            if (cut > start) {
                lines.push_back(Take(start, cut));
                start = cut;
                lastBreak = 0;
            }
        }
        lines.push_back(Take(start, glyphs_.size()));
        return lines;
    }

private:
    /// As drawn. The glyphs' whole-pixel advances are a cheap first look: each is its glyph's true
    /// advance rounded, so a piece comes out at most half a pixel a glyph wider (kerning only narrows).
    int WidthOf(std::size_t from, std::size_t to) const {
        int advances = 0;
        for (std::size_t k = from; k < to; ++k) advances += glyphs_[k].advance;
        if (advances + static_cast<int>(to - from) / 2 + 1 < width_) return advances;
        return MeasuredWidth(glyphs_.data() + from, glyphs_.data() + to, fonts_);
    }
    /// The last place in (from, to] where a grapheme starts; 0 when there is none.
    std::size_t LastGraphemeStart(std::size_t from, std::size_t to) const {
        for (std::size_t k = to; k > from; --k)
            if (shaped_.graphemes[k]) return k;
        return 0;
    }
    Line Take(std::size_t from, std::size_t to) const {
        while (to > from && LineBreaker::IsBreakingSpace(glyphs_[to - 1].cp)) --to;
        return Line(glyphs_.begin() + static_cast<std::ptrdiff_t>(from), glyphs_.begin() + static_cast<std::ptrdiff_t>(to));
    }

    const Shaped& shaped_;
    const std::vector<Glyph>& glyphs_;
    const std::vector<TTF_Font*>& fonts_;
    int width_ = 0;
};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// Copies the piece into the bitmap where it is more opaque, so touching pieces keep their edges.
void Stamp(TextBitmap& into, const SDL_Surface& rgba, int x0, int y0) {
    for (int y = 0; y < rgba.h; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= into.height) continue;
        // Rows are stepped by pitch, since SDL may pad them beyond w * 4 bytes.
        const auto* src = static_cast<const uint8_t*>(rgba.pixels) + y * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= into.width) continue;
            uint8_t* dst = &into.rgba[(static_cast<std::size_t>(ty) * into.width + tx) * 4];
            if (src[x * 4 + 3] > dst[3]) std::memcpy(dst, src + x * 4, 4);
        }
    }
}

/// A stretch of one line in one font and one colour, as SDL_ttf measures it.
struct Run {
    std::string utf8;
    int font;
    Color color;
    int x;
};

/// The text laid out at one size: its lines, their runs and measures.
struct Arrangement {
    int pixelSize = 0;
    std::vector<TTF_Font*> fonts;  // the chain's, at this size
    std::vector<Line> lines;
    std::vector<std::vector<Run>> runs;
    std::vector<int> widths;
    int ascent = 0;
    int lineHeight = 0;
    bool tooWide = false;  // a line passes the box's width
    bool tooTall = false;  // the lines pass the box's height
    bool Fits() const { return !tooWide && !tooTall; }
};

/// Lays the text out at a size; nullopt when the chain's own font cannot be opened at it.
std::optional<Arrangement> Arrange(const Shaped& shaped, const FontChain& chain, const TextRasterizer::Layout& layout,
                                   int pixelSize, Wrapping mode) {
    Arrangement a;
    a.pixelSize = pixelSize;
    for (const FontAsset& asset : chain.Fonts()) a.fonts.push_back(chain.Library().Get(asset, pixelSize));
    if (!a.fonts[0]) return std::nullopt;

    std::vector<Glyph> glyphs;
    glyphs.reserve(shaped.text.size());
    std::set<int> used;
    for (std::size_t i = 0; i < shaped.text.size(); ++i) {
        const char32_t cp = shaped.text[i];
        int font = chain.FontFor(cp, pixelSize);
        if (!a.fonts[font]) font = 0;
        int advance = 0;
        if (cp != U'\n' && TTF_GlyphMetrics32(a.fonts[font], cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
            advance = 0;
        glyphs.push_back({cp, shaped.colors[i], font, advance});
        used.insert(font);
    }
    a.lines = LineBuilder(shaped, glyphs, a.fonts).Break(layout.width, mode);

    a.ascent = TTF_FontAscent(a.fonts[0]);
    int descent = -TTF_FontDescent(a.fonts[0]);
    for (int f : used) {
        a.ascent = std::max(a.ascent, TTF_FontAscent(a.fonts[f]));
        descent = std::max(descent, -TTF_FontDescent(a.fonts[f]));
    }
    a.lineHeight = std::max(TTF_FontLineSkip(a.fonts[0]), a.ascent + descent);

    a.runs.resize(a.lines.size());
    a.widths.assign(a.lines.size(), 0);
    for (std::size_t li = 0; li < a.lines.size(); ++li) {
        const Line& line = a.lines[li];
        ForEachPiece(line.data(), line.data() + line.size(), [&](const Glyph* first, const Glyph* last) {
            Run run{Utf8Of(first, last), first->font, first->color, a.widths[li]};
            int advance = 0;
            TTF_SizeUTF8(a.fonts[run.font], run.utf8.c_str(), &advance, nullptr);
            a.widths[li] += advance;
            a.runs[li].push_back(std::move(run));
        });
    }
    if (layout.width) a.tooWide = *std::max_element(a.widths.begin(), a.widths.end()) > *layout.width;
    if (layout.height) a.tooTall = a.lineHeight * static_cast<int>(a.lines.size()) > *layout.height;

    return a;
}

/// The text at the largest size in [low, high] that passes the test, if any. Smaller text never needs
/// more room, so the sizes that pass run up from the smallest.
template <typename Test>
std::optional<Arrangement> Largest(const Shaped& shaped, const FontChain& chain, const TextRasterizer::Layout& layout,
                                   int low, int high, Wrapping mode, Test passes) {
    std::optional<Arrangement> largest;
    while (low <= high) {
        const int mid = low + (high - low + 1) / 2;
        std::optional<Arrangement> tried = Arrange(shaped, chain, layout, mid, mode);
        if (tried && passes(*tried)) {
            largest = std::move(tried);
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    return largest;
}

/// The largest size from the asked one down to the smallest allowed at which the text fits its box,
/// wrapping only if asked to; below that, down to the smallest for whole words, only its width counts;
/// at the very smallest the text wraps and then cuts words as it must.
std::optional<Arrangement> Fit(const Shaped& shaped, const FontChain& chain, const TextRasterizer::Layout& layout) {
    const Wrapping own = layout.wrap ? Wrapping::AtOpportunities : Wrapping::None;
    std::optional<Arrangement> best = Arrange(shaped, chain, layout, layout.pixelSize, own);
    if (!best || best->Fits()) return best;
    const auto shrinkable = [&](int smallest) { return smallest > 0 ? std::min(smallest, layout.pixelSize) : layout.pixelSize; };
    const int fitFloor = shrinkable(layout.smallestPixelSize);
    const int wordFloor = std::min(fitFloor, shrinkable(layout.smallestForWholeWords));
    if (auto fitting = Largest(shaped, chain, layout, fitFloor, layout.pixelSize - 1, own,
                               [](const Arrangement& a) { return a.Fits(); }))
        return fitting;
    if (fitFloor < layout.pixelSize) best = Arrange(shaped, chain, layout, fitFloor, own);
    if (!best || !best->tooWide) return best;
    if (auto narrow = Largest(shaped, chain, layout, wordFloor, fitFloor - 1, own,
                              [](const Arrangement& a) { return !a.tooWide; }))
        return narrow;
    if (wordFloor < best->pixelSize) best = Arrange(shaped, chain, layout, wordFloor, own);
    // Cutting breaks at every opportunity first, so a label meant for one line wraps at its spaces.
    if (best && best->tooWide) best = Arrange(shaped, chain, layout, best->pixelSize, Wrapping::InsideWords);
    return best;
}

}  // namespace

TextBitmap TextRasterizer::Render(const std::vector<TextRun>& runs, const FontChain& chain, const Layout& layout) {
    const Shaped shaped = Shape(runs);
    const std::optional<Arrangement> a = Fit(shaped, chain, layout);
    if (!a) return {};

    TextBitmap bitmap;
    bitmap.width = *std::max_element(a->widths.begin(), a->widths.end());
    if (bitmap.width <= 0) return {};
    bitmap.height = a->lineHeight * static_cast<int>(a->lines.size());
    bitmap.pixelSize = a->pixelSize;
    bitmap.fits = a->Fits();
    for (const Line& line : a->lines) {
        std::u32string text;
        for (const Glyph& g : line) text.push_back(g.cp);
        bitmap.lines.push_back(std::move(text));
    }
    bitmap.rgba.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4, 0);
    for (std::size_t li = 0; li < a->lines.size(); ++li) {
        const int slack = bitmap.width - a->widths[li];
        const int x0 = layout.align == HorizontalAlign::Left ? 0 : (layout.align == HorizontalAlign::Center ? slack / 2 : slack);
        const int top = static_cast<int>(li) * a->lineHeight;
        for (const Run& run : a->runs[li]) {
            const Color c = run.color;
            const SDL_Color color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
            Surface rendered(TTF_RenderUTF8_Blended(a->fonts[run.font], run.utf8.c_str(), color));
            if (!rendered) continue;
            Surface rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
            if (!rgba) continue;
            SDL_LockSurface(rgba.get());
            Stamp(bitmap, *rgba, x0 + run.x, top + a->ascent - TTF_FontAscent(a->fonts[run.font]));
            SDL_UnlockSurface(rgba.get());
        }
    }
    return bitmap;
}

}  // namespace cv
