#pragma once
#include <memory>

#include "Renderer.h"

struct SDL_Texture;

namespace cv {

/// An SDL texture owned by one SdlRenderer. It frees itself only while that renderer still lives:
/// SDL frees every texture with its renderer, and components may hold pictures longer.
class SdlTexture final : public Texture {
public:
    /// opaque: every pixel is fully covered, so alpha blending it changes nothing.
    SdlTexture(SDL_Texture* texture, std::weak_ptr<void> device, bool opaque = false);
    ~SdlTexture() override;
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    SDL_Texture* Handle() const { return texture_; }
    bool Opaque() const { return opaque_; }

private:
    SDL_Texture* texture_;
    std::weak_ptr<void> device_;
    int width_ = 0;
    int height_ = 0;
    bool opaque_ = false;
};

}  // namespace cv
