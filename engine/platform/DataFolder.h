#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cv {

/// The read-only data folder shipped with the game (languages, pictures, sounds, fonts).
/// Paths are relative to the root, use '/' and may not climb out of it.
class DataFolder {
public:
    /// Replaces the root (tests and the command line point it elsewhere).
    static void SetRoot(std::filesystem::path root);
    /// By default the folder `data` beside the executable.
    static const std::filesystem::path& Root();
    /// Far above any shipped file; a larger one is refused rather than read into memory.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

    /// Root()/relativePath, or an empty path (and a log line) when relativePath is empty, absolute or
    /// contains a ".." segment.
    static std::filesystem::path Resolve(std::string_view relativePath);
    /// The whole file, or nullopt and a log line saying why: the path is refused, the file is missing,
    /// unreadable, not a regular file (a pipe or a device is never read) or larger than kMaxFileBytes.
    static std::optional<std::string> ReadText(std::string_view relativePath);

private:
    static std::optional<std::filesystem::path>& RootSlot();
};

}  // namespace cv
