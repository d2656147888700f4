#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "Renderer.h"

namespace cv {

class PostProcessing;

/// Draws a PostProcessing's colour grading and vignette over the whole output in two passes: the lift
/// (divided by the tint, which multiplies it next), then one multiply by a screen-size picture of the
/// tint and the vignette, as a lift added after the tint and a black vignette blended over it would.
/// In software both are one pass over the screen's pixels.
class PostPass {
public:
    void Draw(Renderer& renderer, const PostProcessing& settings);

private:
    std::vector<uint32_t> finishPixels_;
    std::shared_ptr<Texture> finish_;  // made from them only where the screen's pixels are out of reach
    Vec2 finishSize_;
    Color finishTint_;
    float finishVignette_ = -1.0f;
};

}  // namespace cv
