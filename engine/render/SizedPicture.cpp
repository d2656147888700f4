#include "render/SizedPicture.h"

#include <algorithm>

#include "core/Time.h"
#include "render/PictureCache.h"

namespace cv {

void SizedPicture::SetPath(std::string_view dataPath) {
    if (dataPath == path_) return;  // animators set their frame every frame
    path_.assign(dataPath);
    texture_.reset();
    width_ = height_ = -1;
    exact_ = moving_ = false;
}

const Texture* SizedPicture::Get(Renderer& renderer, int pixelWidth, int pixelHeight) {
    if (path_.empty()) return nullptr;
    const uint64_t now = Time::FrameCount();
    const bool changed = pixelWidth != width_ || pixelHeight != height_;
    if (changed) {
        // A size met after a pause in drawing is taken as it is: nothing saw it change step by step.
        moving_ = texture_ && now < askedOn_ + SettleFrames;
        steadySince_ = now;
        width_ = pixelWidth;
        height_ = pixelHeight;
        exact_ = false;
    }
    askedOn_ = now;
    if (moving_ && now >= steadySince_ + SettleFrames) moving_ = false;
    if (!moving_ && !exact_) {
        texture_ = renderer.PictureAtSize(path_, pixelWidth, pixelHeight);
        exact_ = true;
    } else if (moving_ && changed && !CloseEnough(pixelWidth, pixelHeight)) {
        texture_ = renderer.Picture(path_, pixelWidth, pixelHeight);
    }
    return texture_.get();
}

bool SizedPicture::CloseEnough(int pixelWidth, int pixelHeight) const {
    // Scaled down a little a picture still looks sharp; scaled up it blurs.
    if (!texture_) return false;
    const int have = std::max(texture_->Width(), texture_->Height());
    const int want = std::min(std::max(pixelWidth, pixelHeight), PictureCache::LargestExact);
    return have >= want && 2 * have <= 5 * want;
}

}  // namespace cv
