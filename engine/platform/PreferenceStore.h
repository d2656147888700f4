#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PreferenceFormat.h"

namespace cv {

/// The game's key-value preferences (ints and strings), kept in `prefs.json` inside one folder.
/// Every Set writes the file at once, crash-safely; the previous good file is kept as `prefs.json.bak`.
/// No saved value is lost to a damaged file, and each load says in one error log line what it found:
/// - a damaged file (not JSON, the wrong shape, too large) loads the backup when that is good, else
///   nothing; values of the wrong type in an otherwise good file are skipped and taken from the backup
///   when it has them. Before the first write the damaged file is kept as `prefs.json.damaged` (the
///   older ones move to `.damaged.1`, `.damaged.2`), and it never becomes the backup;
/// - a file that exists but cannot be read at all (no permission, an I/O error, not a regular file)
///   loads the backup or nothing and is never written over in this launch: values live in memory only;
/// - a file of a newer format loads nothing (its backup would mix versions) and is kept as
///   `prefs.json.newer` before the first write.
/// A store that was never opened lives in memory only.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    /// Damaged files kept aside, the newest first: .damaged, .damaged.1, .damaged.2.
    static constexpr int kKeptDamagedFiles = 3;

    /// The override when given, else $CINDERVAULT_PREFS_DIR when set, else SDL's per-user folder.
    static std::filesystem::path DefaultFolder(const std::optional<std::filesystem::path>& overrideDir);

    /// Creates `folder` when needed and loads its preferences. False when the folder cannot be
    /// created; the store then works in memory and each write logs its failure.
    bool Open(const std::filesystem::path& folder);

    int GetInt(std::string_view key, int def = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string_view def = "") const;
    void SetString(std::string_view key, std::string_view value);
    /// True when the key holds a value of either kind.
    bool HasKey(std::string_view key) const;

    /// The preference file; empty while the store is not opened.
    const std::filesystem::path& FilePath() const { return file_; }
    /// Files written successfully since Open.
    std::size_t WriteCount() const { return writeCount_; }

private:
    /// What was found on disk at the load, which decides what the first write does with it.
    enum class OnDisk { Missing, Good, Damaged, Newer, Unreadable };

    void Load();
    void Set(std::string_view key, PreferenceValue value);
    void Write();
    std::filesystem::path Sibling(std::string_view suffix) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    PreferenceMap values_;
    std::size_t writeCount_ = 0;
    OnDisk onDisk_ = OnDisk::Missing;
};

}  // namespace cv
