#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace cv {

/// Rasterised pictures kept on disk by data path and asked size, so a launch need not rasterise the
/// large backgrounds again. A file holds the pixels with their size, a hash of the source file they
/// were made from and a hash of the pixels: a file whose source changed, or that is damaged, is
/// refused (the next store replaces it). Files are written beside and then moved into place, so a
/// crash leaves no half file. A folder that cannot be written is logged once; the game goes on.
class PictureDiskCache {
public:
    /// Smaller pictures rasterise faster than they load and are not kept.
    static constexpr int MinimumPixels = 256 * 256;

    struct Raster {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> argb;  // rows of `width` pixels, 0xAARRGGBB
    };

    /// folder: where the files live, created when first written; empty keeps nothing.
    explicit PictureDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The raster stored for this picture, asked size and source text, or nullopt.
    std::optional<Raster> Load(std::string_view dataPath, int askedWidth, int askedHeight, std::string_view source) const;
    /// Keeps a raster of at least MinimumPixels; false when nothing was written.
    bool Store(std::string_view dataPath, int askedWidth, int askedHeight, std::string_view source, const Raster& raster);

    /// The file a picture at an asked size is kept in.
    std::filesystem::path FileFor(std::string_view dataPath, int askedWidth, int askedHeight) const;

private:
    std::filesystem::path folder_;
    bool reported_ = false;
};

}  // namespace cv
