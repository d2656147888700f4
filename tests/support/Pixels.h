#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

namespace cv::test {

/// A pixel's colour channels, 0 to 255.
struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

/// A saved picture's pixels row by row from the top; empty when it cannot be read.
inline std::vector<Rgb> ReadPixels(const std::filesystem::path& png) {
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
    SDL_FreeSurface(rgba);
    return pixels;
}

}  // namespace cv::test
