#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <set>
#include <vector>

#include "render/Renderer.h"

namespace cv::test {

/// A pixel's colour channels, 0 to 255.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

/// A saved picture's pixels row by row from the top, with its width; empty when it cannot be read.
inline std::vector<Rgb> ReadPixels(const std::filesystem::path& png, int* width = nullptr) {
    std::vector<Rgb> pixels;
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return pixels;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return pixels;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            pixels.push_back({p[0], p[1], p[2]});
        }
    if (width) *width = rgba->w;
    SDL_FreeSurface(rgba);
    return pixels;
}

/// A saved screen, asked what shows inside rectangles of it (in screen pixels, as a layout's
/// ScreenRect gives them); the part of a rectangle off the picture counts for nothing.
class SavedScreen {
public:
    explicit SavedScreen(const std::filesystem::path& png) : pixels_(ReadPixels(png, &width_)) {
        height_ = width_ ? static_cast<int>(pixels_.size()) / width_ : 0;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const { return pixels_.at(static_cast<std::size_t>(y) * width_ + x); }

    /// The rectangle's pixels that pass the test.
    template <class Test>
    int Count(const RectF& r, Test test) const {
        int n = 0;
        ForEach(r, [&](Rgb c) { n += test(c) ? 1 : 0; });
        return n;
    }
    /// The share (0..1) of the rectangle's pixels that pass the test.
    template <class Test>
    float Share(const RectF& r, Test test) const {
        int all = 0;
        ForEach(r, [&](Rgb) { ++all; });
        return all ? static_cast<float>(Count(r, test)) / static_cast<float>(all) : 0.0f;
    }
    /// The colours of the rectangle told apart at 5 bits a channel: a blank or flat area has a few,
    /// art and text have many.
    int Colours(const RectF& r) const {
        std::set<int> seen;
        ForEach(r, [&](Rgb c) { seen.insert(((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3)); });
        return static_cast<int>(seen.size());
    }
    /// The rectangle's pixels that differ from the same pixels of another screen of the same size.
    int Differences(const SavedScreen& other, const RectF& r) const {
        int n = 0;
        ForEachAt(r, [&](int x, int y) { n += At(x, y) == other.At(x, y) ? 0 : 1; });
        return n;
    }
    /// Mean brightness (0..255) of the rectangle.
    float Brightness(const RectF& r) const {
        double sum = 0.0;
        int n = 0;
        ForEach(r, [&](Rgb c) {
            sum += (c.r + c.g + c.b) / 3.0;
            ++n;
        });
        return n ? static_cast<float>(sum / n) : 0.0f;
    }

private:
    template <class F>
    void ForEachAt(const RectF& r, F f) const {
        const int x0 = std::max(0, static_cast<int>(r.x)), x1 = std::min(width_, static_cast<int>(r.x + r.w));
        const int y0 = std::max(0, static_cast<int>(r.y)), y1 = std::min(height_, static_cast<int>(r.y + r.h));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) f(x, y);
    }
    template <class F>
    void ForEach(const RectF& r, F f) const {
        ForEachAt(r, [&](int x, int y) { f(pixels_[static_cast<std::size_t>(y) * width_ + x]); });
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace cv::test
