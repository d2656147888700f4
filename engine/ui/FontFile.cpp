#include "ui/FontFile.h"

#include <SDL.h>

#include "platform/DataFolder.h"

namespace cv {

std::unique_ptr<FontFile> FontFile::Open(std::string_view dataPath, std::string& problem) {
    // Checked and opened in one step, so a pipe, a device or a folder under a font's name is refused
    // at once rather than hanging the first text drawn.
    DataSource::OpenResult open = DataFolder::Open(dataPath);
    if (open.status != DataSource::Status::Ok) {
        problem = "the file " + open.problem;
        return nullptr;
    }
    return std::unique_ptr<FontFile>(new FontFile(std::move(open.stream)));
}

SDL_RWops* FontFile::Rewound() const {
    SDL_RWseek(stream_.Stream(), 0, RW_SEEK_SET);
    return stream_.Stream();
}

}  // namespace cv
