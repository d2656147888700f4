#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DataSource.h"

namespace cv {

/// The game's shipped data (languages, pictures, sounds, fonts, music): the one `DataSource` every
/// data file is read through. Paths are relative to the data's root, use '/' and may not climb out.
class DataFolder {
public:
    /// Reads from a plain folder (tests and the command line point it elsewhere).
    static void SetRoot(std::filesystem::path root);
    /// Reads from another source (an archive); hands back the one it replaces.
    static std::shared_ptr<const DataSource> Use(std::shared_ptr<const DataSource> source);
    /// What the data is read from; by default the folder `data` beside the executable. (On a phone,
    /// where there is no such folder, it would be the package's assets: see DataSource.)
    static const DataSource& Source();
    /// The plain folder the data is read from, or an empty path while another source is in use.
    static const std::filesystem::path& Root();
    /// Far above any shipped file; a larger one is refused rather than read into memory.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    /// The whole file, or nullopt and a log line saying why: the path is refused, the file is missing,
    /// unreadable, not a regular file (a pipe or a device is never read) or larger than kMaxFileBytes.
    static std::optional<std::string> ReadText(std::string_view relativePath);
    /// The file open for reading in pieces, with the checks of ReadText; the caller logs a failure.
    static DataSource::OpenResult Open(std::string_view relativePath);

private:
    struct Current {
        std::shared_ptr<const DataSource> source;
        std::filesystem::path root;  // empty unless source reads a plain folder
    };
    static Current& Slot();
    /// The slot, with the default folder in it if nothing was chosen yet.
    static const Current& InUse();
};

}  // namespace cv
