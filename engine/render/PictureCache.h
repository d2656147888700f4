#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "Renderer.h"

namespace cv {

/// Pictures by data path and pixel size. Vector art keeps its proportions, so only its longer side
/// is asked for. Bucketed pictures are rasterised at a size rounded up to a few buckets, so a zooming
/// camera reuses textures instead of rasterising every frame; they stay for the cache's life.
/// Exact pictures are rasterised at the asked size and stay only while someone holds them. A picture
/// the loader could not load (it says why) is answered with nullptr from then on, never tried again.
class PictureCache {
public:
    /// Loads `dataPath` at the given size (0 = the picture's own size along that axis), or logs why
    /// it cannot and gives nullptr.
    using Loader = std::function<std::shared_ptr<Texture>(const std::string& dataPath, int width, int height)>;

    explicit PictureCache(Loader loader) : loader_(std::move(loader)) {}

    std::shared_ptr<Texture> Get(std::string_view dataPath, int pixelWidth, int pixelHeight);
    std::shared_ptr<Texture> GetExact(std::string_view dataPath, int pixelWidth, int pixelHeight);
    /// The rasterising size for a wanted size in pixels: 16, 24, 32, 48, 64, ... up to 2048.
    static int Bucket(int pixels);
    /// Exact pictures are at most this many pixels a side; larger ones are scaled up when drawn
    /// (a background far wider than the screen would otherwise hold tens of megabytes).
    static constexpr int LargestExact = 2560;

private:
    struct Entry {
        std::shared_ptr<Texture> kept;  // bucketed pictures, and pictures that failed (nullptr)
        std::weak_ptr<Texture> held;    // exact pictures
    };
    std::shared_ptr<Texture> Find(std::string_view dataPath, int width, int height, bool keep);

    Loader loader_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_set<std::string> failed_;  // data paths the loader could not load
};

}  // namespace cv
