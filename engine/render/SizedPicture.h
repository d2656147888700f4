#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "Renderer.h"

namespace cv {

/// A component's handle on one picture of the data folder: asks the renderer again only when the
/// path or the wanted pixel size changes, so a still sprite costs no lookup per frame.
class SizedPicture {
public:
    const std::string& Path() const { return path_; }
    void SetPath(std::string_view dataPath);

    /// The picture for about this many pixels on screen, or nullptr when there is none.
    const Texture* Get(Renderer& renderer, int pixelWidth, int pixelHeight);

private:
    std::string path_;
    std::shared_ptr<Texture> texture_;
    int width_ = -1;
    int height_ = -1;
};

}  // namespace cv
