#include "render/SdlTexture.h"

#include <SDL.h>

namespace cv {

SdlTexture::SdlTexture(SDL_Texture* texture, std::weak_ptr<void> device, PictureRows rows)
    : texture_(texture), device_(std::move(device)), rows_(std::move(rows)) {
    SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
}

SdlTexture::~SdlTexture() {
    if (!device_.expired()) SDL_DestroyTexture(texture_);
}

}  // namespace cv
