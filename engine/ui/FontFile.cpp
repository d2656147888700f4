#include "ui/FontFile.h"

#include <SDL.h>

#include "platform/DataFolder.h"
#include "platform/RegularFile.h"

namespace cv {

std::unique_ptr<FontFile> FontFile::Open(const std::filesystem::path& path, std::string& problem) {
    // Checked and opened in one step, so a pipe, a device or a folder under a font's name is refused
    // at once rather than hanging the first text drawn.
    RegularFile::OpenResult open = RegularFile::Open(path, DataFolder::kMaxFileBytes);
    if (open.status != RegularFile::Status::Ok) {
        problem = "the file " + open.problem;
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFP(open.handle.get(), SDL_TRUE);
    if (!stream) {
        problem = SDL_GetError();
        return nullptr;
    }
    open.handle.release();  // the stream closes it now
    return std::unique_ptr<FontFile>(new FontFile(stream));
}

FontFile::~FontFile() { SDL_RWclose(stream_); }

SDL_RWops* FontFile::Rewound() const {
    SDL_RWseek(stream_, 0, RW_SEEK_SET);
    return stream_;
}

}  // namespace cv
