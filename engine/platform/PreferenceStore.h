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
/// A damaged or unreadable file never crashes the game and is left on disk untouched until the next
/// Set; loading then falls back to the backup or to an empty store, with one error log line.
/// A store that was never opened lives in memory only.
class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "prefs.json";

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
    void Load();
    void Set(std::string_view key, PreferenceValue value);
    void Write();
    std::filesystem::path Sibling(std::string_view suffix) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    PreferenceMap values_;
    std::size_t writeCount_ = 0;
    /// The file on disk parsed cleanly, so it may become the backup before it is replaced.
    bool fileIsGood_ = false;
    /// The file on disk came from a newer build; it is kept as prefs.json.newer before the first write.
    bool fileIsNewer_ = false;
};

}  // namespace cv
