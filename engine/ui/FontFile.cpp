/*
 * Owns one SDL stream from a successful Open until the destructor closes it. A failed open returns
 * null with SDL's error text, so no object exists without a stream.
 */
#include "ui/FontFile.h"

#include <SDL.h>

namespace cv {

std::unique_ptr<FontFile> FontFile::Open(const std::filesystem::path& path, std::string& problem) {
    SDL_RWops* stream = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!stream) {
        problem = SDL_GetError();
        return nullptr;
    }
    return std::unique_ptr<FontFile>(new FontFile(stream));
}

FontFile::~FontFile() { SDL_RWclose(stream_); }

SDL_RWops* FontFile::Rewound() const {
    SDL_RWseek(stream_, 0, RW_SEEK_SET);
    return stream_;
}

}  // namespace cv
