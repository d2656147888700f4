#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataStream.h"
#include "platform/RegularFile.h"

namespace cv {

/// Where the game's shipped data (languages, pictures, fonts, sounds, music) is read from: the one
/// reader every data file goes through. Paths are relative to the data's root and use '/'.
/// Implementations: `FolderSource`, a plain folder on a desktop, and a test's in-memory archive. On a
/// phone it would be the package's assets: `SDL_RWFromFile` with the relative path opens an asset,
/// `SDL_RWsize` gives the size to check against the limit before anything is read, and the assets
/// hold only regular files, so nothing there can block. Never throws; safe to use from the audio
/// thread as well as the main one.
class DataSource {
public:
    using Status = RegularFile::Status;
    struct ReadResult {
        Status status = Status::Missing;
        std::string bytes;    ///< the whole file; empty unless status is Ok
        std::string problem;  ///< why not, for log lines ("is not a regular file"); empty when Ok
    };
    struct OpenResult {
        Status status = Status::Missing;
        DataStream stream;    ///< at the file's start; empty unless status is Ok
        std::string problem;  ///< as in ReadResult
    };

    virtual ~DataSource() = default;

    /// The whole file, if it is a file of at most maxBytes. A path that climbs out of the root
    /// ("..", absolute) names nothing and reads as missing.
    virtual ReadResult Read(std::string_view path, std::size_t maxBytes) const = 0;
    /// The same checks as Read, for a file read in pieces (a font, a streamed track): what is
    /// handed back is the file that was checked, already open.
    virtual OpenResult Open(std::string_view path, std::size_t maxBytes) const = 0;
    /// The names of everything directly in a folder ("" is the root), files or not, in name order;
    /// nullopt when the folder is not one.
    virtual std::optional<std::vector<std::string>> List(std::string_view folder) const = 0;
    /// The path as a person would find it (a folder's file, an archive's entry), for log lines; also
    /// tells two sources' files apart.
    virtual std::string Where(std::string_view path) const = 0;
};

}  // namespace cv
