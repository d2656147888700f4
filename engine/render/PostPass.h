#pragma once
#include <memory>

#include "Renderer.h"

namespace cv {

class PostProcessing;

/// Draws a PostProcessing's colour grading and vignette over the whole output in two passes: the lift
/// (divided by the tint, which multiplies it next), then one multiply by a screen-size picture of the
/// tint and the vignette, as a lift added after the tint and a black vignette blended over it would.
class PostPass {
public:
    void Draw(Renderer& renderer, const PostProcessing& settings);

private:
    std::shared_ptr<Texture> finish_;
    Vec2 finishSize_;
    Color finishTint_;
    float finishVignette_ = -1.0f;
};

}  // namespace cv
