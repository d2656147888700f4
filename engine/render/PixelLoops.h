#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "SdlTexture.h"

namespace cv::pixels {

/// 0xAARRGGBB pixels in rows of `pitch` bytes: the software screen, a streaming picture's own rows
/// or pixels read back from a picture drawn into.
struct ArgbRows {
    uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
    uint32_t* Row(int y) const {
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
    }
};

/// Where an unscaled copy lands: source pixel (sourceX + i, sourceY + j) goes to screen pixel
/// (x + i, y + j) for i < width, j < height, already cut to the screen.
struct Placement {
    int sourceX = 0;
    int sourceY = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A tint as SDL's colour and alpha modulation take it, each channel 0..255.
struct Modulation {
    uint32_t r = 255, g = 255, b = 255, a = 255;
    bool None() const { return (r & g & b & a) == 255u; }
};

// The software renderer's loops over the screen's own pixels. Each rounds as SDL's copy or fill in
// the same mode does, so a picture comes out the same whichever of the two draws it. `rows`, where
// given, leaves out the clear columns of each band of a picture.

/// The first pixel of `row` from `from` on (up to `end`) whose alpha is not `alpha`.
int RunEnd(const uint32_t* row, int from, int end, uint32_t alpha);

/// Opaque copy: the source's pixels as they are.
void Copy(const ArgbRows& source, const ArgbRows& screen, const Placement& at);
/// Alpha blending of an untinted picture.
void Blend(const ArgbRows& source, const ArgbRows& screen, const Placement& at, const PictureRows& rows);
/// Alpha blending of a tinted or faded picture.
void BlendModulated(const ArgbRows& source, const ArgbRows& screen, const Placement& at, Modulation tint,
                    const PictureRows& rows);
/// Additive copy, tinted: the sum held at 255; the screen's alpha stays.
void Add(const ArgbRows& source, const ArgbRows& screen, const Placement& at, Modulation tint, const PictureRows& rows);
/// Multiplies the screen's pixels in [x0, x1) x [y0, y1) by one opaque colour (0xRRGGBB).
void MultiplyFill(const ArgbRows& screen, int x0, int y0, int x1, int y1, uint32_t colour);
/// Adds `lift` (0xRRGGBB) to every pixel, held at 255, then multiplies each by the matching pixel of
/// `factor` (rows of the screen's width).
void LiftAndMultiply(const ArgbRows& screen, uint32_t lift, const std::vector<uint32_t>& factor);
/// `source` stretched to the size of `out` with bilinear filtering that holds its edge pixels, as
/// SDL's filtered stretch rounds.
void Stretch(const ArgbRows& source, const ArgbRows& out);
/// Multiplies the screen's pixels by opaque `factor` pixels, (a * b) / 255 a channel.
void Multiply(const ArgbRows& factor, const ArgbRows& screen, const Placement& at);

}  // namespace cv::pixels
