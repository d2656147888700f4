/*
 * Draws rectangles of 0xAARRGGBB pixels onto a screen: plain copies, alpha blends, tinted blends,
 * additive draws, multiplies and a bilinear stretch. Blend, BlendModulated and Add each hand a
 * one-pixel and a four-pixel version of their arithmetic to EachPixel, which walks the placement
 * and skips parts the picture records as clear. The multiplies over whole rows share MultiplyRow,
 * and Stretch gets its sampling positions from TapsOf. The SSE2 and plain paths round alike and
 * give the same pixels, so a change to one must be made in the other. Nothing here clips to the
 * screen: placements and rectangles must already lie inside it.
 */
#include "render/PixelLoops.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__) && !defined(CV_PLAIN_PIXELS)
#include <emmintrin.h>
// Left undefined on other targets or when CV_PLAIN_PIXELS is set; the #if tests below then read it
// as 0 and only the one-pixel loops are built.
#define CV_PIXELS_SSE2 1
#endif

namespace cv::pixels {
namespace {

/// v / 255, rounded down, for v up to 255 * 255.
constexpr uint32_t Over255(uint32_t v) { return (v + 1u + (v >> 8)) >> 8; }

/// How a copy treats a picture's solid runs: as any other, or copied as they are.
enum class Solid { Blend, Copy };

/// Runs `four(from, to)` on each run of four pixels of the placement (where the processor works
/// on four at once) and `one(from, to)` on the rest, leaving out what the picture holds clear.
template <class Four, class One>
void EachPixel(const ArgbRows& source, const ArgbRows& screen, const Placement& at, const PictureRows& rows,
               Solid solid, [[maybe_unused]] Four four, One one) {
    // first and end are source columns. Groups of four go first and the remaining zero to three
    // pixels singly; an empty or reversed range does nothing, so callers need not test for it.
    const auto span = [&](const uint32_t* from, uint32_t* to, int first, int end) {
        int i = first;
#if CV_PIXELS_SSE2
        for (; i + 4 <= end; i += 4) four(from + i, to + i);
#endif
        for (; i < end; ++i) one(from[i], to[i]);
    };
    const bool byRuns = !rows.runs.empty();
    for (int j = 0; j < at.height; ++j) {
        const int sourceY = at.sourceY + j;
        const uint32_t* from = source.Row(sourceY);
        // Shifted so that one index, the source column, serves both rows. With at.x 100 and
        // at.sourceX 20 the shift is 80, and source column 25 lands on screen column 105.
        uint32_t* to = screen.Row(at.y + j) + (at.x - at.sourceX);
        const int left = at.sourceX;
        const int right = at.sourceX + at.width;
        // Row y's runs lie from rowStart[y] up to rowStart[y + 1], so the table needs one entry
        // more than it has rows. A row whose two entries are equal is wholly clear and draws
        // nothing; a row beyond the table falls through to the bands.
        if (byRuns && static_cast<std::size_t>(sourceY) + 1 < rows.rowStart.size()) {
            for (uint32_t r = rows.rowStart[static_cast<std::size_t>(sourceY)];
                 r < rows.rowStart[static_cast<std::size_t>(sourceY) + 1]; ++r) {
                const PictureRows::Run& run = rows.runs[r];
                // Runs are in whole-picture columns, so each is cut to the placed part: a run
                // 10..50 under a placement of columns 20..40 draws 20..40.
                const int first = std::max<int>(run.first, left);
                const int end = std::min<int>(run.end, right);
                if (first >= end) continue;
                // A solid run may be copied only where the blend would give back the source pixel
                // itself. Tinted and additive draws change even whole pixels, so they pass
                // Solid::Blend and go through the arithmetic.
                if (run.solid && solid == Solid::Copy)
                    std::memcpy(to + first, from + first, static_cast<std::size_t>(end - first) * 4);
                else
                    span(from, to, first, end);
            }
            // The runs have covered this row; going on to the bands would blend it a second time.
            continue;
        }
        // Without runs, the band holding this row narrows the columns to visit. A row that has no
        // band is drawn across the full width of the placement.
        int first = left;
        int end = right;
        if (const auto band = static_cast<std::size_t>(sourceY / PictureRows::BandRows); band < rows.bands.size()) {
            first = std::max(first, rows.bands[band].first);
            end = std::min(end, rows.bands[band].end);
        }
        span(from, to, first, end);
    }
}

#if CV_PIXELS_SSE2
// Four pixels in a register; widened, two pixels of four 16-bit channels (blue, green, red, alpha).

__m128i Over255(__m128i v) {
    // The scalar formula in each 16-bit lane. The largest product, 255 * 255 = 65025, grows to
    // 65025 + 1 + 254 = 65280, which still fits unsigned, and gives 255. Near a step, 509 gives 1
    // and 510 gives 2.
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, _mm_set1_epi16(1)), _mm_srli_epi16(v, 8)), 8);
}
// Alpha is the top channel of each widened pixel, so selector 0xff repeats lane 3 over all four
// lanes of its half.
__m128i AlphaOf(__m128i wide) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xff), 0xff); }
// Or-ed into a spread alpha, this makes the alpha lane's own weight 255 while the colour lanes
// keep the pixel's alpha.
__m128i AlphaLanes() { return _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0); }
// Unaligned access, here and in Store, because a run or placement may begin at any column.
__m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void Store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
// The arguments run from the highest lane down, so the lanes from the lowest up are blue, green,
// red, alpha, matching a widened pixel.
__m128i Tint(Modulation t) {
    return _mm_set_epi16(static_cast<short>(t.a), static_cast<short>(t.r), static_cast<short>(t.g), static_cast<short>(t.b),
                         static_cast<short>(t.a), static_cast<short>(t.r), static_cast<short>(t.g), static_cast<short>(t.b));
}
/// A register's worth, to be kept in containers.
struct Lanes {
    __m128i v;
};
/// Masks of the four pixels whose alpha is clear, and whole.
int ClearMask(__m128i s) { return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128())); }
// Both masks hold four bits a pixel: 0xffff means all four match, 0x000f only the first.
int WholeMask(__m128i s) { return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_set1_epi32(255))); }
#endif

/// Where bilinear filtering reads along one axis, as SDL's linear stretch works it out in 16.16
/// fixed point: for each destination pixel the first of two source pixels and the weight (0..128) of
/// the second. Past either end it holds the end pixel.
struct Taps {
    // At most the source length less 2, so that index + 1 is a source pixel too.
    std::vector<int> index;
    std::vector<int> weight;
};

// Expects a sourceLength of at least 2, as the last pair starts at sourceLength - 2, and a
// destLength above 0. Stretching 2 pixels to 4 gives a step of 32768 and positions -16384, 16384,
// 49152 and 81920: the pairs all start at 0, with weights 0, 32, 96 and 128. The two ends are thus
// the end pixels unmixed.
void TapsOf(int sourceLength, int destLength, Taps& taps) {
    constexpr int One = 1 << 16;
    const int step = (sourceLength << 16) / destLength;
    // The first pixel's centre, rounded as SDL does: (step + 1) / 2, less half a source pixel.
    const int64_t start = ((static_cast<int64_t>(step) * (One / 2) + 0x8000) >> 16) - One / 2;
    taps.index.resize(static_cast<std::size_t>(destLength));
    taps.weight.resize(static_cast<std::size_t>(destLength));
    int64_t sum = start;
    for (int i = 0; i < destLength; ++i, sum += step) {
        int index = 0;
        int weight = 0;
        if (sum >= 0) {
            index = static_cast<int>(sum >> 16);
            // The top seven of the sixteen fraction bits: half a pixel, 32768, gives 64. This
            // reaches 127 at most; 128 comes only from the clamp below.
            weight = static_cast<int>((sum >> 9) & 127);
            // Past the last pair the end pixel is reached as the second of that pair at full
            // weight, which keeps index + 1 in range.
            if (index > sourceLength - 2) {
                index = sourceLength - 2;
                weight = 128;
            }
        }
        taps.index[static_cast<std::size_t>(i)] = index;
        taps.weight[static_cast<std::size_t>(i)] = weight;
    }
}

}  // namespace

// Gives the first column from `from` on whose alpha differs from `alpha` (a plain 0..255 value,
// not shifted), or `end`. Groups of four are passed while all match, then the single steps find
// the exact place: with six matching pixels the group loop stops at 4 and the other at 6. An empty
// range returns `from`.
int RunEnd(const uint32_t* row, int from, int end, uint32_t alpha) {
    int x = from;
#if CV_PIXELS_SSE2
    const __m128i wanted = _mm_set1_epi32(static_cast<int>(alpha));
    while (x + 4 <= end && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(Load(row + x), 24), wanted)) == 0xffff) x += 4;
#endif
    while (x < end && (row[x] >> 24) == alpha) ++x;
    return x;
}

// Replaces the screen's pixels, alpha included. The rows are copied with memcpy, so source and
// screen must not overlap.
void Copy(const ArgbRows& source, const ArgbRows& screen, const Placement& at) {
    for (int j = 0; j < at.height; ++j)
        std::memcpy(screen.Row(at.y + j) + at.x, source.Row(at.sourceY + j) + at.sourceX,
                    static_cast<std::size_t>(at.width) * 4);
}

void Blend(const ArgbRows& source, const ArgbRows& screen, const Placement& at, const PictureRows& rows) {
    // Each channel (source * alpha) / 256 plus (screen * (255 - alpha)) / 256, the screen's alpha
    // gathering coverage the same way; whole and clear pixels are taken as they are.
    const auto one = [](uint32_t s, uint32_t& d) {
        const uint32_t alpha = s >> 24;
        // Needed for the result, not just for speed: dividing by 256 would take a clear pixel's
        // screen value 200 to 200 * 255 >> 8 = 199, and a whole pixel's 255 to 254. These two
        // exits keep both exact.
        if (alpha == 0u) return;
        if (alpha == 255u) {
            d = s;
            return;
        }
        const uint32_t keep = 255u - alpha;
        // Source 200 at alpha 128 over screen 100 gives (200 * 128 >> 8) + (100 * 127 >> 8) = 100
        // + 49 = 149. The two weights sum to at most 255 for colours, so no channel carries into
        // the next.
        const auto mix = [&](int shift, uint32_t weight) {
            return (((s >> shift) & 0xffu) * weight >> 8) + (((d >> shift) & 0xffu) * keep >> 8);
        };
        d = mix(24, 255u) << 24 | mix(16, alpha) << 16 | mix(8, alpha) << 8 | mix(0, alpha);
    };
#if CV_PIXELS_SSE2
    const auto four = [](const uint32_t* from, uint32_t* to) {
        const __m128i s = Load(from);
        // Groups all clear or all whole leave early, the clear ones without touching the screen.
        const int clear = ClearMask(s);
        if (clear == 0xffff) return;
        const int whole = WholeMask(s);
        if (whole == 0xffff) {
            Store(to, s);
            return;
        }
        const __m128i zero = _mm_setzero_si128();
        const __m128i d = Load(to);
        const auto mix = [&](__m128i s16, __m128i d16) {
            const __m128i alpha = AlphaOf(s16);
            const __m128i weight = _mm_or_si128(alpha, AlphaLanes());
            // For values 0 to 255, xor with 255 is 255 - alpha.
            const __m128i keep = _mm_xor_si128(alpha, _mm_set1_epi16(255));
            return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, weight), 8),
                                 _mm_srli_epi16(_mm_mullo_epi16(d16, keep), 8));
        };
        __m128i mixed = _mm_packus_epi16(mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                         mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
        // A mixed group went through the arithmetic as a whole, so its whole and clear pixels are
        // put back here, matching the early exits of the one-pixel version.
        const __m128i takeSource = _mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_set1_epi32(255));
        const __m128i keepScreen = _mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero);
        mixed = _mm_or_si128(_mm_and_si128(takeSource, s), _mm_andnot_si128(takeSource, mixed));
        Store(to, _mm_or_si128(_mm_and_si128(keepScreen, d), _mm_andnot_si128(keepScreen, mixed)));
    };
#else
    // EachPixel calls `four` only in the SSE2 build, so a null placeholder is enough.
    const auto four = nullptr;
#endif
    EachPixel(source, screen, at, rows, Solid::Copy, four, one);
}

void BlendModulated(const ArgbRows& source, const ArgbRows& screen, const Placement& at, Modulation tint,
                    const PictureRows& rows) {
    // Tinted, faded, premultiplied, then over the screen: each step (a * b) / 255 rounded down.
    const auto one = [tint](uint32_t s, uint32_t& d) {
        // Alpha 200 faded by 128 gives 100; red 255 tinted by 128 gives 128, premultiplied 50;
        // over a screen red of 80 that is 50 + 80 * 155 / 255 = 50 + 48 = 98. Over255 is exact at
        // both ends, so clear and whole pixels need no case of their own as they do in Blend.
        const uint32_t alpha = Over255((s >> 24) * tint.a);
        const uint32_t r = Over255(Over255(((s >> 16) & 0xffu) * tint.r) * alpha);
        const uint32_t g = Over255(Over255(((s >> 8) & 0xffu) * tint.g) * alpha);
        const uint32_t b = Over255(Over255((s & 0xffu) * tint.b) * alpha);
        const uint32_t keep = 255u - alpha;
        // A premultiplied channel is at most alpha and the screen's share at most 255 - alpha, so
        // each sum stays within its byte.
        d = (alpha + Over255((d >> 24) * keep)) << 24 | (r + Over255(((d >> 16) & 0xffu) * keep)) << 16 |
            (g + Over255(((d >> 8) & 0xffu) * keep)) << 8 | (b + Over255((d & 0xffu) * keep));
    };
#if CV_PIXELS_SSE2
    const __m128i by = Tint(tint);
    const auto four = [by](const uint32_t* from, uint32_t* to) {
        const __m128i s = Load(from);
        if (ClearMask(s) == 0xffff) return;  // a clear pixel leaves the screen as it is
        const __m128i zero = _mm_setzero_si128();
        const __m128i d = Load(to);
        const auto over = [&](__m128i s16, __m128i d16) {
            const __m128i tinted = Over255(_mm_mullo_epi16(s16, by));
            const __m128i alpha = AlphaOf(tinted);
            // The alpha lane is multiplied by 255 and divided by it again, so it passes through
            // unchanged while the colours are premultiplied.
            const __m128i premultiplied = Over255(_mm_mullo_epi16(tinted, _mm_or_si128(alpha, AlphaLanes())));
            const __m128i keep = _mm_xor_si128(alpha, _mm_set1_epi16(255));
            return _mm_add_epi16(premultiplied, Over255(_mm_mullo_epi16(d16, keep)));
        };
        Store(to, _mm_packus_epi16(over(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                   over(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero))));
    };
#else
    const auto four = nullptr;
#endif
    EachPixel(source, screen, at, rows, Solid::Blend, four, one);
}

void Add(const ArgbRows& source, const ArgbRows& screen, const Placement& at, Modulation tint, const PictureRows& rows) {
    // The tint, then the alpha, each (a * b) / 255, added and held at 255.
    const auto one = [tint](uint32_t p, uint32_t& d) {
        const uint32_t alpha = Over255((p >> 24) * tint.a);
        const uint32_t sr = Over255(Over255(((p >> 16) & 0xffu) * tint.r) * alpha);
        const uint32_t sg = Over255(Over255(((p >> 8) & 0xffu) * tint.g) * alpha);
        const uint32_t sb = Over255(Over255((p & 0xffu) * tint.b) * alpha);
        // The screen's alpha is kept as it was. Each colour is held at 255 before it is shifted,
        // or a bright sum would spill into the channel above.
        d = (d & 0xff000000u) | std::min(((d >> 16) & 0xffu) + sr, 255u) << 16 |
            std::min(((d >> 8) & 0xffu) + sg, 255u) << 8 | std::min((d & 0xffu) + sb, 255u);
    };
#if CV_PIXELS_SSE2
    const __m128i by = Tint(tint);
    const auto four = [by](const uint32_t* from, uint32_t* to) {
        const __m128i s = Load(from);
        if (ClearMask(s) == 0xffff) return;
        const __m128i zero = _mm_setzero_si128();
        const __m128i colours = _mm_set_epi16(0, 255, 255, 255, 0, 255, 255, 255);  // nothing added to alpha
        const auto added = [&](__m128i s16) {
            const __m128i tinted = Over255(_mm_mullo_epi16(s16, by));
            // The mask zeroes the weight in the alpha lane, so the product there is 0 and the
            // byte-wise add below leaves the screen's alpha alone.
            return Over255(_mm_mullo_epi16(tinted, _mm_and_si128(AlphaOf(tinted), colours)));
        };
        const __m128i sum = _mm_packus_epi16(added(_mm_unpacklo_epi8(s, zero)), added(_mm_unpackhi_epi8(s, zero)));
        Store(to, _mm_adds_epu8(Load(to), sum));
    };
#else
    const auto four = nullptr;
#endif
    EachPixel(source, screen, at, rows, Solid::Blend, four, one);
}

namespace {

/// `row[i] = (row[i] + added[i]) * by[i] / 255` for each byte of `pixels` pixels, the sum held at
/// 255; without `added`, only the product.
void MultiplyRow(uint32_t* row, const uint32_t* added, const uint32_t* by, int pixels) {
    int i = 0;
#if CV_PIXELS_SSE2
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= pixels; i += 4) {
        // The saturating add holds each byte at 255 before the multiply, as std::min does in the
        // loop for the rest.
        const __m128i sum = added ? _mm_adds_epu8(Load(row + i), Load(added + i)) : Load(row + i);
        const __m128i factor = Load(by + i);
        const __m128i low = Over255(_mm_mullo_epi16(_mm_unpacklo_epi8(sum, zero), _mm_unpacklo_epi8(factor, zero)));
        const __m128i high = Over255(_mm_mullo_epi16(_mm_unpackhi_epi8(sum, zero), _mm_unpackhi_epi8(factor, zero)));
        Store(row + i, _mm_packus_epi16(low, high));
    }
#endif
    for (; i < pixels; ++i) {
        auto* p = reinterpret_cast<uint8_t*>(row + i);
        const auto* factor = reinterpret_cast<const uint8_t*>(by + i);
        for (int c = 0; c < 4; ++c) {
            const uint32_t add = added ? (added[i] >> (8 * c)) & 0xffu : 0u;
            // The order matters: 200 + 100 is held at 255 and by a factor of 128 gives 128, where
            // the unheld sum would give 150.
            p[c] = static_cast<uint8_t>(Over255(std::min(p[c] + add, 255u) * factor[c]));
        }
    }
}

}  // namespace

// Covers columns x0 up to x1 and rows y0 up to y1, the ends left out. The alpha in `colour` is
// ignored: it is forced to 255, which leaves the screen's alpha unchanged. A colour byte of 128
// takes 200 to 100.
void MultiplyFill(const ArgbRows& screen, int x0, int y0, int x1, int y1, uint32_t colour) {
    const uint32_t factor = 0xff000000u | colour;
    const auto one = [factor](uint32_t& p) {
        uint32_t out = 0;
        for (int shift = 0; shift < 32; shift += 8)
            out |= Over255(((p >> shift) & 0xffu) * ((factor >> shift) & 0xffu)) << shift;
        p = out;
    };
#if CV_PIXELS_SSE2
    const __m128i by = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(factor)), _mm_setzero_si128());
#endif
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = screen.Row(y);
        int x = x0;
#if CV_PIXELS_SSE2
        const __m128i zero = _mm_setzero_si128();
        for (; x + 4 <= x1; x += 4) {
            const __m128i p = Load(row + x);
            Store(row + x, _mm_packus_epi16(Over255(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), by)),
                                            Over255(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), by))));
        }
#endif
        for (; x < x1; ++x) one(row[x]);
    }
}

// Works on the whole screen. `factor` must hold screen.width * screen.height pixels, its rows
// packed with no gap whatever the spacing of the screen's own rows.
void LiftAndMultiply(const ArgbRows& screen, uint32_t lift, const std::vector<uint32_t>& factor) {
    // The factor's alpha is whole and nothing is added to the screen's.
    static thread_local std::vector<uint32_t> addedRow;
    std::vector<uint32_t>& added = addedRow;
    // One row of the lift colour serves every screen row. Its alpha is cleared so the add cannot
    // raise the screen's, and the buffer stays with the thread, so later calls reuse its memory.
    added.assign(static_cast<std::size_t>(screen.width), lift & 0xffffffu);
    for (int y = 0; y < screen.height; ++y)
        MultiplyRow(screen.Row(y), added.data(), factor.data() + static_cast<std::size_t>(y) * screen.width,
                           screen.width);
}

// The scale follows from the two sizes. Source needs at least two pixels each way for TapsOf, and
// must not share memory with `out`, as its rows may be read again after output rows are written.
void Stretch(const ArgbRows& source, const ArgbRows& out) {
    // Each pixel: the four source pixels around it weighed down the column, then along the row, in
    // 7-bit weights held unrounded until the end, as SDL's filtered stretch works.
    static thread_local Taps acrossTaps;
    // The buffers keep their memory from call to call on each thread; their contents are worked
    // out afresh each time.
    static thread_local Taps downTaps;
    static thread_local std::vector<uint16_t> columnTaps;  // a row of the source, weighed down the column
    Taps& across = acrossTaps;
    Taps& down = downTaps;
    std::vector<uint16_t>& column = columnTaps;
    TapsOf(source.width, out.width, across);
    TapsOf(source.height, out.height, down);
    column.resize(static_cast<std::size_t>(source.width) * 4 + 8);
#if CV_PIXELS_SSE2
    static thread_local std::vector<Lanes> pairedColumns;  // column k's channels beside column k + 1's
    static thread_local std::vector<Lanes> weightsOf;      // each pixel's weights of its two columns
    std::vector<Lanes>& paired = pairedColumns;
    std::vector<Lanes>& weights = weightsOf;
    paired.resize(static_cast<std::size_t>(source.width));
    weights.resize(static_cast<std::size_t>(out.width));
    for (int i = 0; i < out.width; ++i) {
        const auto right = static_cast<uint32_t>(across.weight[static_cast<std::size_t>(i)]);
        // The left column's weight sits in the low half and the right's in the high half, the
        // order in which `paired` holds the channels. A right weight of 32 is stored beside 96.
        weights[static_cast<std::size_t>(i)].v = _mm_set1_epi32(static_cast<int>(right << 16 | (128u - right)));
    }
#endif
    for (int j = 0; j < out.height; ++j) {
        const int index = down.index[static_cast<std::size_t>(j)];
        const auto lower = static_cast<uint32_t>(down.weight[static_cast<std::size_t>(j)]);
        const uint32_t* top = source.Row(index);
        // At weight 0 the lower row adds nothing, so the top row stands in and no second row is
        // read.
        const uint32_t* bottom = lower ? source.Row(index + 1) : top;
        int k = 0;
#if CV_PIXELS_SSE2
        const __m128i zero = _mm_setzero_si128();
        // The two weights sum to 128, so a column value is at most 255 * 128 = 32640. That stays
        // positive as a signed 16-bit number, which the multiply-add further down relies on.
        const __m128i upperWeight = _mm_set1_epi16(static_cast<short>(128u - lower));
        const __m128i lowerWeight = _mm_set1_epi16(static_cast<short>(lower));
        for (; k + 2 <= source.width; k += 2) {
            const __m128i up = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + k)), zero);
            const __m128i low = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + k)), zero);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&column[static_cast<std::size_t>(k) * 4]),
                             _mm_add_epi16(_mm_mullo_epi16(up, upperWeight), _mm_mullo_epi16(low, lowerWeight)));
        }
#endif
        for (; k < source.width; ++k)
            for (int c = 0; c < 4; ++c)
                column[static_cast<std::size_t>(k * 4 + c)] = static_cast<uint16_t>(
                    ((top[k] >> (8 * c)) & 0xffu) * (128u - lower) + ((bottom[k] >> (8 * c)) & 0xffu) * lower);
        uint32_t* to = out.Row(j);
        int i = 0;
#if CV_PIXELS_SSE2
        // Each source column beside the next, channel by channel, once a row; then each pixel is one
        // multiply-add of its pair with its weights.
        for (int c = 0; c + 1 < source.width; ++c) {
            const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&column[static_cast<std::size_t>(c) * 4]));
            // Interleaves the two columns as blue, blue, green, green and so on. The last entry of
            // `paired` is never filled, nor read, since an index stops at source.width - 2.
            paired[static_cast<std::size_t>(c)].v = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));
        }
        const auto at = [&](int x) {
            const __m128i pair = paired[static_cast<std::size_t>(across.index[static_cast<std::size_t>(x)])].v;
            // Each 32-bit sum is one channel weighed twice by 7-bit weights; the shift by 14
            // removes both at once.
            return _mm_srli_epi32(_mm_madd_epi16(pair, weights[static_cast<std::size_t>(x)].v), 14);
        };
        for (; i + 4 <= out.width; i += 4) {
            const __m128i low = _mm_packs_epi32(at(i), at(i + 1));
            const __m128i high = _mm_packs_epi32(at(i + 2), at(i + 3));
            Store(to + i, _mm_packus_epi16(low, high));
        }
#endif
        for (; i < out.width; ++i) {
            const int left = across.index[static_cast<std::size_t>(i)];
            const auto right = static_cast<uint32_t>(across.weight[static_cast<std::size_t>(i)]);
            const uint16_t* pair = &column[static_cast<std::size_t>(left) * 4];
            uint32_t pixel = 0;
            // Column values 100 and 200, held as 12800 and 25600, with a right weight of 32 give
            // (12800 * 96 + 25600 * 32) >> 14 = 125.
            for (int c = 0; c < 4; ++c) pixel |= ((pair[c] * (128u - right) + pair[4 + c] * right) >> 14) << (8 * c);
            to[i] = pixel;
        }
    }
}

// Here the factor's alpha counts as well: unlike MultiplyFill, a factor pixel whose alpha is below
// 255 lowers the screen's alpha.
void Multiply(const ArgbRows& factor, const ArgbRows& screen, const Placement& at) {
    for (int j = 0; j < at.height; ++j)
        MultiplyRow(screen.Row(at.y + j) + at.x, nullptr, factor.Row(at.sourceY + j) + at.sourceX, at.width);
}

}  // namespace cv::pixels
