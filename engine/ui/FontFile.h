#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/DataStream.h"

struct SDL_RWops;

namespace cv {

/// One font file of the data folder, opened once: every size and face opened from it reads through
/// this one stream. SDL_ttf seeks before each read, so fonts sharing it never disturb one another (all
/// text is drawn on the main thread). Reading the file through a stream keeps only the tables the
/// fonts copy in memory, where a whole copy or a mapping would add the file's pages to the process.
class FontFile {
public:
    /// The data file at this path (e.g. "Fonts/DejaVuSans.ttf") opened through the data's reader, or
    /// nullptr with `problem` saying why: only a file within the data's size limit is opened (see
    /// DataSource).
    static std::unique_ptr<FontFile> Open(std::string_view dataPath, std::string& problem);

    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    /// The file's stream, rewound for a font to open from (SDL_ttf takes the position as the file's
    /// start). Fonts must not close it, and every font opened from it must be closed before this file.
    SDL_RWops* Rewound() const;

private:
    explicit FontFile(DataStream stream) : stream_(std::move(stream)) {}

    DataStream stream_;
};

}  // namespace cv
