#include "render/PictureCache.h"

#include <algorithm>

#include "core/Log.h"

namespace cv {
namespace {

bool IsVector(std::string_view path) { return path.size() >= 4 && path.substr(path.size() - 4) == ".svg"; }

}  // namespace

int PictureCache::Bucket(int pixels) {
    if (pixels <= 0) return 0;
    constexpr int Largest = 2048;
    // Alternating x1.5 and x1.33 steps: at most 50% more pixels than asked for.
    int bucket = 16;
    for (bool half = true; bucket < pixels && bucket < Largest; half = !half)
        bucket = half ? bucket * 3 / 2 : bucket * 4 / 3;
    return std::min(bucket, Largest);
}

std::shared_ptr<Texture> PictureCache::Get(std::string_view dataPath, int pixelWidth, int pixelHeight) {
    // Vector art keeps its proportions when rasterised, so only the longer side is asked for.
    int width = 0;
    int height = 0;
    if (IsVector(dataPath)) {
        if (pixelWidth >= pixelHeight) width = Bucket(pixelWidth);
        else height = Bucket(pixelHeight);
    }
    std::string key(dataPath);
    key += '#';
    key += std::to_string(width);
    key += 'x';
    key += std::to_string(height);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;

    std::shared_ptr<Texture> texture = loader_(std::string(dataPath), width, height);
    if (!texture && reported_.insert(std::string(dataPath)).second)
        Log::Error("picture \"" + std::string(dataPath) + "\" could not be loaded; it is not drawn");
    entries_.emplace(std::move(key), texture);
    return texture;
}

}  // namespace cv
