/*
 * Ties an SDL texture's lifetime to its renderer's token: the size is read once at construction,
 * and an expired token makes the destructor skip the free.
 */
#include "render/SdlTexture.h"

#include <SDL.h>

#include <atomic>

namespace cv {
namespace {

std::atomic<uint64_t> lastId{0};

}  // namespace

SdlTexture::SdlTexture(SDL_Texture* texture, std::weak_ptr<void> device, PictureRows rows)
    : texture_(texture), device_(std::move(device)), id_(++lastId), rows_(std::move(rows)) {
    SDL_QueryTexture(texture_, nullptr, nullptr, &width_, &height_);
}

SdlTexture::~SdlTexture() {
    if (!device_.expired()) SDL_DestroyTexture(texture_);
}

}  // namespace cv
