/*
 * Lays text out in lines and draws it into one RGBA bitmap. Render picks a font and an advance for
 * each character, BreakLines splits the glyphs into lines, and each line is then drawn by SDL_ttf
 * in pieces of one font and colour. Only when the pieces have been measured is the bitmap sized,
 * to the widest line, and the pieces are stamped in on shared baselines. Glyphs and pieces refer
 * to their font by its index in the chain.
 */
#include "ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include "ui/FontChain.h"
#include "ui/FontLibrary.h"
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

/// Scripts written without spaces may break between any two glyphs.
bool BreaksAnywhere(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

int WidthOf(const Line& line) {
    int w = 0;
    for (const Glyph& g : line) w += g.advance;
    return w;
}

void TrimSpaces(Line& line, bool leading) {
    if (leading) {
        const auto first = std::find_if(line.begin(), line.end(), [](const Glyph& g) { return g.cp != U' '; });
        line.erase(line.begin(), first);
    } else {
        while (!line.empty() && line.back().cp == U' ') line.pop_back();
    }
}

/// Greedy line breaking: a glyph that would pass the width moves the line's tail, from its last
/// break opportunity, to a new line; a word longer than the width is cut between glyphs.
std::vector<Line> BreakLines(const std::vector<Glyph>& glyphs, std::optional<int> wrapWidth) {
    std::vector<Line> lines;
    Line current;
    std::size_t lastBreak = 0;  // glyphs before this index may end a line; 0 means none yet
    for (const Glyph& g : glyphs) {
        if (g.cp == U'\n') {
            TrimSpaces(current, false);
            lines.push_back(std::move(current));
            current.clear();
            lastBreak = 0;
            continue;
        }
        // With advances of 10 and a width of 50, "aaa bbb" overflows at the second 'b': the break
        // after the space is at 4, so "aaa" is pushed and the first 'b' is carried over to start
        // "bbb". Spaces never force a break; those past the width are trimmed at the line's end.
        if (wrapWidth && !current.empty() && g.cp != U' ' && WidthOf(current) + g.advance > *wrapWidth) {
            Line rest;
            if (lastBreak > 0) rest.assign(current.begin() + static_cast<std::ptrdiff_t>(lastBreak), current.end());
            // Without a break opportunity the whole line is kept and the next one starts with this
            // glyph, which cuts a long word.
            current.resize(lastBreak > 0 ? lastBreak : current.size());
            TrimSpaces(current, false);
            TrimSpaces(rest, true);
            lines.push_back(std::move(current));
            current = std::move(rest);
            lastBreak = 0;
        }
        // Allows a break before such a glyph, also when a letter precedes it; the one after it is
        // set once it has been added.
        if (BreaksAnywhere(g.cp) && !current.empty()) lastBreak = current.size();
        if (current.empty() && g.cp == U' ' && !lines.empty() && wrapWidth) continue;  // no space opens a wrapped line
        current.push_back(g);
        if (g.cp == U' ' || BreaksAnywhere(g.cp)) lastBreak = current.size();
    }
    TrimSpaces(current, false);
    // Pushed even when empty, so there is at least one line and Render's max_element has something
    // to point at.
    lines.push_back(std::move(current));
    return lines;
}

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

}  // namespace

TextBitmap TextRasterizer::Render(const std::vector<TextRun>& runs, const FontChain& chain, const Layout& layout) {
    FontLibrary& library = chain.Library();
    std::vector<TTF_Font*> fonts;
    for (const FontAsset& asset : chain.Fonts()) fonts.push_back(library.Get(asset, layout.pixelSize));
    // The first font stands in for fallbacks that did not open and sets the base line metrics, so
    // nothing is drawn without it.
    if (!fonts[0]) return {};

    std::vector<Glyph> glyphs;
    std::set<int> used;
    for (const TextRun& run : runs) {
        for (char32_t cp : run.text) {
            int font = chain.FontFor(cp, layout.pixelSize);
            if (!fonts[font]) font = 0;
            int advance = 0;
            if (cp != U'\n' && TTF_GlyphMetrics32(fonts[font], cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
                advance = 0;
            glyphs.push_back({cp, run.color, font, advance});
            used.insert(font);
        }
    }
    const std::vector<Line> lines = BreakLines(glyphs, layout.wrapWidth);

    int ascent = TTF_FontAscent(fonts[0]);
    int descent = -TTF_FontDescent(fonts[0]);
    // Only fallback fonts in use can raise the metrics; SDL_ttf reports descent as negative, hence
    // the sign change.
    for (int f : used) {
        ascent = std::max(ascent, TTF_FontAscent(fonts[f]));
        descent = std::max(descent, -TTF_FontDescent(fonts[f]));
    }
    // With ascent 20, descent 5 and a line skip of 24 the height is 25, which leaves room for tall
    // fallback fonts.
    const int lineHeight = std::max(TTF_FontLineSkip(fonts[0]), ascent + descent);

    // Each line as pieces of one font and one colour, with the pixel width SDL_ttf gives them.
    struct Piece {
        Surface surface;
        int font;
        int x;
    };
    std::vector<std::vector<Piece>> pieces(lines.size());
    std::vector<int> widths(lines.size(), 0);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        for (std::size_t start = 0; start < line.size();) {
            std::size_t end = start + 1;
            while (end < line.size() && line[end].font == line[start].font && line[end].color == line[start].color) ++end;
            std::u32string text;
            for (std::size_t k = start; k < end; ++k) text.push_back(line[k].cp);
            const std::string utf8Text = utf8::Encode(text);
            TTF_Font* font = fonts[line[start].font];
            const Color c = line[start].color;
            const SDL_Color color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
            int advance = 0;
            // The piece is measured as a whole, because kerning can make it differ from the sum of
            // advances used for wrapping. Its width counts even if drawing fails, so later pieces
            // keep their place.
            TTF_SizeUTF8(font, utf8Text.c_str(), &advance, nullptr);
            Surface rendered(TTF_RenderUTF8_Blended(font, utf8Text.c_str(), color));
            if (rendered) {
                // RGBA32 fixes the byte order as R, G, B, A on any platform; Stamp reads alpha at
                // byte 3.
                Surface rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
                if (rgba) pieces[li].push_back({std::move(rgba), line[start].font, widths[li]});
            }
            widths[li] += advance;
            start = end;
        }
    }

    TextBitmap bitmap;
    bitmap.width = *std::max_element(widths.begin(), widths.end());
    if (bitmap.width <= 0) return {};
    bitmap.height = lineHeight * static_cast<int>(lines.size());
    bitmap.rgba.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4, 0);
    for (std::size_t li = 0; li < lines.size(); ++li) {
        // Alignment is within the widest line, not the wrap width: centred lines of 100 and 60
        // pixels start at 0 and 20.
        const int slack = bitmap.width - widths[li];
        const int x0 = layout.align == HorizontalAlign::Left ? 0 : (layout.align == HorizontalAlign::Center ? slack / 2 : slack);
        const int top = static_cast<int>(li) * lineHeight;
        for (const Piece& piece : pieces[li]) {
            SDL_LockSurface(piece.surface.get());
            // Lowers a font with a smaller ascent to the shared baseline: a shared ascent of 20
            // and a font's 16 put the piece 4 pixels down.
            Stamp(bitmap, *piece.surface, x0 + piece.x, top + ascent - TTF_FontAscent(fonts[piece.font]));
            SDL_UnlockSurface(piece.surface.get());
        }
    }
    return bitmap;
}

}  // namespace cv
