#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Renderer.h"

struct SDL_Texture;

namespace cv {

/// Rows of a picture by what they hold: the first `clear` rows are fully transparent, and every row
/// from `opaqueFrom` to the bottom is fully opaque (a landscape: sky above, solid ground below).
/// Large pictures also know, for each band of BandRows rows, the columns that hold anything (a glow's
/// disc leaves its corners clear), so blending copies can leave the rest out, and each row's runs of
/// clear, solid and partly covered pixels, so copies on the screen's pixels skip or plainly copy them.
struct PictureRows {
    static constexpr int BandRows = 32;
    struct Span {
        int first = 0;  // columns [first, end) hold some alpha
        int end = 0;
    };
    /// Of one row, columns [first, end) that hold something; `solid` ones are fully opaque.
    struct Run {
        uint16_t first = 0;
        uint16_t end = 0;
        bool solid = false;
    };
    int clear = 0;
    int opaqueFrom = 1 << 30;
    std::vector<Span> bands;  // empty: every column counts
    /// Large pictures' runs, row by row: row y's are runs[rowStart[y]] up to runs[rowStart[y + 1]].
    /// Empty: not worked out, the bands count.
    std::vector<Run> runs;
    std::vector<uint32_t> rowStart;
};

/// An SDL texture owned by one SdlRenderer. It frees itself only while that renderer still lives:
/// SDL frees every texture with its renderer, and components may hold pictures longer.
class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* texture, std::weak_ptr<void> device, PictureRows rows = {});
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    SDL_Texture* Handle() const { return texture_; }
    /// Unique among every texture made while the game runs, unlike the handle, which SDL may reuse.
    uint64_t Id() const { return id_; }
    const PictureRows& Rows() const { return rows_; }
    /// Every pixel is fully covered, so alpha blending it changes nothing.
    bool Opaque() const { return rows_.opaqueFrom == 0; }

private:
    SDL_Texture* texture_;
    std::weak_ptr<void> device_;
    uint64_t id_ = 0;
    int width_ = 0;
    int height_ = 0;
    PictureRows rows_;
};

}  // namespace cv
