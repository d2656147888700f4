#include "render/SizedPicture.h"

namespace cv {

void SizedPicture::SetPath(std::string_view dataPath) {
    if (dataPath == path_) return;  // animators set their frame every frame
    path_.assign(dataPath);
    texture_.reset();
    width_ = height_ = -1;
}

const Texture* SizedPicture::Get(Renderer& renderer, int pixelWidth, int pixelHeight) {
    if (path_.empty()) return nullptr;
    if (pixelWidth != width_ || pixelHeight != height_) {
        texture_ = renderer.Picture(path_, pixelWidth, pixelHeight);
        width_ = pixelWidth;
        height_ = pixelHeight;
    }
    return texture_.get();
}

}  // namespace cv
