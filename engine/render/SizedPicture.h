#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Renderer.h"

namespace cv {

/// A component's handle on one picture of the data folder. Once the wanted pixel size has held still
/// for a few frames it holds the picture rasterised at exactly that size, so it is drawn without
/// scaling; while the size keeps changing (a zoom, a growing effect) it keeps the picture it has
/// while that is up to 2.5 times too large, else takes a bucketed raster shared by nearby sizes, so
/// no frame waits for rasterising. A still sprite costs no lookup per frame.
class SizedPicture {
public:
    /// Frames a size must hold before it is rasterised exactly.
    static constexpr uint64_t SettleFrames = 8;

    const std::string& Path() const { return path_; }
    void SetPath(std::string_view dataPath);

    /// The picture for this many pixels on screen, or nullptr when there is none.
    const Texture* Get(Renderer& renderer, int pixelWidth, int pixelHeight);

private:
    /// The held picture may stand in at this size while the size changes.
    bool CloseEnough(int pixelWidth, int pixelHeight) const;

    std::string path_;
    std::shared_ptr<Texture> texture_;
    int width_ = -1;  // the size asked for last
    int height_ = -1;
    bool exact_ = false;          // texture_ is rasterised at width_ x height_
    bool moving_ = false;         // the size changed while it was being drawn
    uint64_t askedOn_ = 0;        // frame of the last Get
    uint64_t steadySince_ = 0;    // frame the size last changed
};

}  // namespace cv
