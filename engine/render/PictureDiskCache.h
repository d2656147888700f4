#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace cv {

/// Rasterised pictures kept on disk by data path and asked size, so a launch need not rasterise the
/// large backgrounds again. A file holds the pixels in runs of one colour, the size they were asked
/// for and came out at, a hash of the source file they were made from and a checksum over all of it.
/// Every file is read as untrusted: it must be a regular file, its header must describe a size this
/// cache could have stored and the file exactly as many bytes as the header promises, all before a
/// pixel is allocated. A file that fails (damaged, of an older format, made from an older source,
/// a pipe or a folder in its place) is removed, so the picture is rasterised and stored again.
/// Files are written beside and then moved into place, so a crash leaves no half file. A folder that
/// cannot be written is logged once; the game goes on. Opening the cache brings the folder under its
/// size and removes the half files crashes left; each store does so again, least recently used first.
class PictureDiskCache {
public:
    /// Kept in runs, all but the smallest pictures load faster than they rasterise.
    static constexpr int MinimumPixels = 48 * 48;
    /// Above any size the game asks for (at most 2560 a side); a larger header is damage.
    static constexpr int LargestSide = 4096;

    struct Raster {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> argb;  // rows of `width` pixels, 0xAARRGGBB
    };

    static constexpr std::uintmax_t DefaultMaxBytes = 24u << 20;

    /// folder: where the files live, created when first written; empty keeps nothing.
    /// maxBytes: the most the folder's files may hold together (the latest file is always kept).
    explicit PictureDiskCache(std::filesystem::path folder, std::uintmax_t maxBytes = DefaultMaxBytes);

    /// The raster stored for this picture, asked size and source text, or nullopt.
    std::optional<Raster> Load(std::string_view dataPath, int askedWidth, int askedHeight, std::string_view source) const;
    /// The same, decoded straight into the rows (0xAARRGGBB, `width` pixels each) that `into` gives
    /// for the stored size, or nullptr to give up. `into` is called only for a file that checked
    /// out. False when nothing valid was found; what was written into the rows is then to be thrown
    /// away.
    bool LoadInto(std::string_view dataPath, int askedWidth, int askedHeight, std::string_view source,
                  const std::function<uint32_t*(int width, int height)>& into) const;
    /// Keeps a raster of at least MinimumPixels whose size fits the asked one; false when nothing
    /// was written.
    bool Store(std::string_view dataPath, int askedWidth, int askedHeight, std::string_view source, const Raster& raster);

    /// The file a picture at an asked size is kept in.
    std::filesystem::path FileFor(std::string_view dataPath, int askedWidth, int askedHeight) const;

private:
    /// Removes the half files left by crashes, then the least recently used files until the folder
    /// is under its size; `kept` (the file just stored, if any) stays.
    void Prune(const std::filesystem::path& kept) const;

    std::filesystem::path folder_;
    std::uintmax_t maxBytes_;
    bool reported_ = false;
};

}  // namespace cv
