/*
 * Answers picture requests from a map keyed by path and final size, calling the loader only when
 * no live texture is found. Get and GetExact differ in how they settle the size and in whether the
 * entry owns a newly loaded texture or merely watches it; Find does the rest.
 */
#include "render/PictureCache.h"

#include <algorithm>

namespace cv {
namespace {

bool IsVector(std::string_view path) { return path.size() >= 4 && path.substr(path.size() - 4) == ".svg"; }

}  // namespace

int PictureCache::Bucket(int pixels) {
    if (pixels <= 0) return 0;
    constexpr int Largest = 2048;
    // Alternating x1.5 and x1.33 steps: at most 50% more pixels than asked for.
    int bucket = 16;
    // A request for 100 pixels climbs 16, 24, 32, 48, 64, 96 and stops at 128.
    for (bool half = true; bucket < pixels && bucket < Largest; half = !half)
        bucket = half ? bucket * 3 / 2 : bucket * 4 / 3;
    return std::min(bucket, Largest);
}

std::shared_ptr<Texture> PictureCache::Get(std::string_view dataPath, int pixelWidth, int pixelHeight) {
    return Find(dataPath, Bucket(pixelWidth), Bucket(pixelHeight), true);
}

std::shared_ptr<Texture> PictureCache::GetExact(std::string_view dataPath, int pixelWidth, int pixelHeight) {
    return Find(dataPath, std::clamp(pixelWidth, 0, LargestExact), std::clamp(pixelHeight, 0, LargestExact), false);
}

std::shared_ptr<Texture> PictureCache::Find(std::string_view dataPath, int width, int height, bool keep) {
    // Vector art keeps its proportions when rasterised, so only the longer side is asked for.
    if (!IsVector(dataPath)) {
        // Other pictures load at their own size, so all requests for one path share a single
        // entry.
        width = height = 0;
    } else if (width >= height) {
        height = 0;
    } else {
        width = 0;
    }
    std::string key(dataPath);
    key += '#';
    key += std::to_string(width);
    key += 'x';
    key += std::to_string(height);
    Entry& entry = entries_[key];
    if (entry.kept) return entry.kept;
    if (std::shared_ptr<Texture> held = entry.held.lock()) return held;
    // Failure is kept per path, so one failed size stops the loader for the others too, while
    // textures still alive are answered above.
    if (failed_.contains(std::string(dataPath))) return nullptr;

    std::shared_ptr<Texture> texture = loader_(std::string(dataPath), width, height);
    if (!texture) {
        failed_.insert(std::string(dataPath));
    } else if (keep) {
        entry.kept = texture;
    } else {
        entry.held = texture;
    }
    return texture;
}

}  // namespace cv
