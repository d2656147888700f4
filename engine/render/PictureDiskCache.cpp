#include "render/PictureDiskCache.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "core/Log.h"

namespace cv {
namespace {

constexpr std::array<char, 4> Magic{'C', 'V', 'P', 'X'};
constexpr uint32_t Version = 1;
constexpr int LargestSide = 16384;

struct Header {
    std::array<char, 4> magic;
    uint32_t version;
    uint32_t width;
    uint32_t height;
    uint64_t source;
    uint64_t pixels;
};

constexpr uint64_t FnvOffset = 14695981039346656037ull;
constexpr uint64_t FnvPrime = 1099511628211ull;

uint64_t HashBytes(std::string_view bytes) {
    uint64_t h = FnvOffset;
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * FnvPrime;
    return h;
}

/// Two pixels a step: the pixels of a large background hash in a few milliseconds.
uint64_t HashPixels(const std::vector<uint32_t>& argb) {
    uint64_t h = FnvOffset;
    std::size_t i = 0;
    for (; i + 1 < argb.size(); i += 2) h = (h ^ (uint64_t{argb[i]} << 32 | argb[i + 1])) * FnvPrime;
    if (i < argb.size()) h = (h ^ argb[i]) * FnvPrime;
    return h;
}

}  // namespace

std::filesystem::path PictureDiskCache::FileFor(std::string_view dataPath, int askedWidth, int askedHeight) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.px", static_cast<unsigned long long>(HashBytes(dataPath)),
                  askedWidth, askedHeight);
    return folder_ / name;
}

std::optional<PictureDiskCache::Raster> PictureDiskCache::Load(std::string_view dataPath, int askedWidth,
                                                               int askedHeight, std::string_view source) const {
    if (folder_.empty()) return std::nullopt;
    std::ifstream in(FileFor(dataPath, askedWidth, askedHeight), std::ios::binary);
    Header header{};
    if (!in || !in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (header.magic != Magic || header.version != Version || header.source != HashBytes(source) ||
        header.width == 0 || header.height == 0 || header.width > LargestSide || header.height > LargestSide)
        return std::nullopt;
    Raster raster{static_cast<int>(header.width), static_cast<int>(header.height), {}};
    raster.argb.resize(std::size_t{header.width} * header.height);
    const auto bytes = static_cast<std::streamsize>(raster.argb.size() * sizeof(uint32_t));
    if (!in.read(reinterpret_cast<char*>(raster.argb.data()), bytes) || in.peek() != std::ifstream::traits_type::eof())
        return std::nullopt;
    if (HashPixels(raster.argb) != header.pixels) return std::nullopt;
    return raster;
}

bool PictureDiskCache::Store(std::string_view dataPath, int askedWidth, int askedHeight, std::string_view source,
                             const Raster& raster) {
    if (folder_.empty() || raster.width * raster.height < MinimumPixels ||
        raster.argb.size() != std::size_t(raster.width) * std::size_t(raster.height))
        return false;
    const std::filesystem::path file = FileFor(dataPath, askedWidth, askedHeight);
    std::filesystem::path part = file;
    part += ".part";
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const Header header{Magic, Version, static_cast<uint32_t>(raster.width), static_cast<uint32_t>(raster.height),
                        HashBytes(source), HashPixels(raster.argb)};
    bool ok = !ec;
    if (ok) {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(raster.argb.data()),
                  static_cast<std::streamsize>(raster.argb.size() * sizeof(uint32_t)));
        out.close();
        ok = static_cast<bool>(out);
    }
    if (ok) {
        std::filesystem::rename(part, file, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(part, ec);
        if (!reported_)
            Log::Error("pictures cannot be kept in \"" + folder_.string() + "\"; they are rasterised at every launch");
        reported_ = true;
    }
    return ok;
}

}  // namespace cv
