#pragma once
#include <memory>

#include "Renderer.h"

namespace cv {

class PostProcessing;

/// Draws a PostProcessing's colour grading and vignette over the whole output.
class PostPass {
public:
    void Draw(Renderer& renderer, const PostProcessing& settings);

private:
    std::shared_ptr<Texture> vignette_;
};

}  // namespace cv
