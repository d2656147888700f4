#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace cv {

/// Rasterised pictures kept on disk by data path and asked size, so a launch need not rasterise the
/// large backgrounds again. A file holds the pixels with their size, a hash of the source file they
/// were made from and a hash of the pixels: a file whose source changed, or that is damaged, is
/// refused (the next store replaces it). Files are written beside and then moved into place, so a
/// crash leaves no half file. A folder that cannot be written is logged once; the game goes on.
/// Pixels are stored in runs of one colour. After each store the folder is brought back under its
/// size by removing the files loaded or stored least recently.
class PictureDiskCache {
public:
    /// Kept in runs, all but the smallest pictures load faster than they rasterise.
    static constexpr int MinimumPixels = 48 * 48;

    struct Raster {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> argb;  // rows of `width` pixels, 0xAARRGGBB
    };

    static constexpr std::uintmax_t DefaultMaxBytes = 24u << 20;

    /// folder: where the files live, created when first written; empty keeps nothing.
    /// maxBytes: the most the folder's files may hold together (the latest file is always kept).
    explicit PictureDiskCache(std::filesystem::path folder, std::uintmax_t maxBytes = DefaultMaxBytes)
        : folder_(std::move(folder)), maxBytes_(maxBytes) {}

    /// The raster stored for this picture, asked size and source text, or nullopt.
    std::optional<Raster> Load(std::string_view dataPath, int askedWidth, int askedHeight, std::string_view source) const;
    /// The same, decoded straight into the rows (0xAARRGGBB, `width` pixels each) that `into` gives
    /// for the stored size, or nullptr to give up. False when nothing valid was found; what was
    /// written into the rows is then to be thrown away.
    bool LoadInto(std::string_view dataPath, int askedWidth, int askedHeight, std::string_view source,
                  const std::function<uint32_t*(int width, int height)>& into) const;
    /// Keeps a raster of at least MinimumPixels; false when nothing was written.
    bool Store(std::string_view dataPath, int askedWidth, int askedHeight, std::string_view source, const Raster& raster);

    /// The file a picture at an asked size is kept in.
    std::filesystem::path FileFor(std::string_view dataPath, int askedWidth, int askedHeight) const;

private:
    void Prune(const std::filesystem::path& kept) const;

    std::filesystem::path folder_;
    std::uintmax_t maxBytes_;
    bool reported_ = false;
};

}  // namespace cv
