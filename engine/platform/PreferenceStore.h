#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <map>
#include <string>
#include <string_view>

#include "platform/PreferenceFormat.h"

namespace cv {

/// The game's key-value preferences (ints and strings), kept in `prefs.json` inside one folder.
/// Every Set writes the file at once (unless writes are held, see HoldWrites), crash-safely; the previous good file is kept as `prefs.json.bak`.
/// No saved value is lost to a damaged file, and each load says in one error log line what it found:
/// - a damaged file (not JSON, the wrong shape, too large, values of the wrong type) keeps its good
///   values, and every key it lacks or holds wrongly comes from the backup when that is good. Before
///   it is replaced the damaged file is kept as `prefs.json.damaged` (the older ones move to
///   `.damaged.1`, `.damaged.2`), and it never becomes the backup; a damaged backup is kept aside the
///   same way before it is replaced;
/// - a file that exists but cannot be read at all (no permission, an I/O error, not a regular file)
///   loads the backup or nothing and is never written over in this launch: values live in memory only;
/// - a file of a newer format loads the backup when that is of this build's format, is kept as
///   `prefs.json.newer` before it is replaced, and the backup is not replaced in that launch.
/// Several launches may share the folder: each writes its own side file, and each write re-reads the
/// file under a folder lock; when another launch wrote meanwhile, its new keys and the values this
/// store left alone are taken, and a key marked KeepLargest never drops below what another launch saved.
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
    /// Marks an int key that only grows, such as a record: from the first time this store finds that
    /// another launch on the folder saved a larger value, that value is the least it writes. Its own
    /// smaller values still stand while no other launch saved one.
    void KeepLargest(std::string_view key);
    /// From now until WriteHeld, a Set only changes the value in memory: a launch that sets many
    /// values while its scene builds writes the file once, not once for each.
    void HoldWrites() { holding_ = true; }
    /// Ends the hold and writes what it held, when that differs from the file (or the file needs the
    /// repair its load announced); with nothing to save, nothing is written.
    void WriteHeld();
    /// Every value as the store holds it now, loaded or set (a recording carries them).
    const PreferenceMap& Values() const { return values_; }

    /// The preference file; empty while the store is not opened.
    const std::filesystem::path& FilePath() const { return file_; }
    /// Files written successfully since Open.
    std::size_t WriteCount() const { return writeCount_; }

private:
    void Load();
    void Set(std::string_view key, PreferenceValue value);
    void Write();
    /// Takes into values_ what another launch wrote since lastSeen_.
    void TakeForeignWrite(const PreferenceMap& onDisk);
    /// Raises each KeepLargest key of values_ to what another launch saved, when that is larger.
    void KeepOthersLargest();
    /// Replaces the backup with the file, keeping a damaged backup aside first.
    void BackUp();
    std::filesystem::path Sibling(std::string_view suffix) const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    PreferenceMap values_;
    /// The values as this store last loaded or wrote them: a file on disk that holds others was
    /// written by another launch.
    PreferenceMap lastSeen_;
    /// The keys marked KeepLargest, each with the largest value another launch saved (none yet: empty).
    std::map<std::string, std::optional<int>, std::less<>> othersLargest_;
    std::size_t writeCount_ = 0;
    /// The file could not be read at the load, so it may hold values: never replaced in this launch.
    bool readOnly_ = false;
    /// A newer build's file was found: the backup of this build's format stays for this launch.
    bool keepBackup_ = false;
    /// Writes are held (HoldWrites), and whether a Set came meanwhile.
    bool holding_ = false;
    bool heldSet_ = false;
    /// The file holds exactly lastSeen_: a good file, or none on a first launch.
    bool cleanOnDisk_ = false;
};

}  // namespace cv
