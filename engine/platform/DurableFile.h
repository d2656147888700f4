#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace cv {

/// File steps for writes that survive a crash or power cut at any moment: the new text goes to a side
/// file that is synced before it replaces the real one, so a reader sees either the old or the new text.
/// Every function reports failure through its result and `error`; none throws.
class DurableFile {
public:
    /// The side file this process writes before it replaces `file`: `file`.<process id>.tmp, so two
    /// processes writing one file never write, or rename away, each other's side file.
    static std::filesystem::path SideFile(const std::filesystem::path& file);
    /// Creates or truncates `file`, writes `text`, fsyncs and closes it.
    static bool WriteSynced(const std::filesystem::path& file, std::string_view text, std::string& error);
    /// Makes `copy` hold what `original` holds now (a hard link, or a copy where links are not
    /// possible), replacing any earlier `copy` in one step.
    static bool Preserve(const std::filesystem::path& original, const std::filesystem::path& copy,
                         std::string& error);
    /// Like Preserve, but the earlier copies move along first, to `copy`.1 up to `copy`.(keep - 1); the
    /// oldest beyond that is dropped. keep >= 1.
    static bool PreserveKeepingOlder(const std::filesystem::path& original, const std::filesystem::path& copy,
                                     int keep, std::string& error);
    /// Renames `from` over `to` (atomic on POSIX file systems).
    static bool Replace(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);
    /// Makes the folder's entries (names created or renamed in it) durable.
    static bool SyncFolder(const std::filesystem::path& folder, std::string& error);
};

}  // namespace cv
