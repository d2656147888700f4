/*
 * Loads preferences into a map, answers reads from that map, and rewrites the complete file on
 * each change. Open must come first for values to reach disk; its load records in onDisk_ what
 * state the file was in, and that state steers the later writes. A write puts the new text in a
 * side file, sets aside the present file as its state demands, and then swaps the new one in.
 * After one success the state is Good, so later writes refresh the backup.
 */
#include "platform/PreferenceStore.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "core/Log.h"
#include "platform/DurableFile.h"
#include "platform/RegularFile.h"

namespace cv {
namespace {

// Far above any real preference file; keeps a runaway file from being read into memory.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// When the read fails, parsed keeps its default status Empty, so ParsedWell() is false without a
// separate test.
struct LoadedFile {
    RegularFile::Status read = RegularFile::Status::Missing;
    std::string problem;  ///< why the file cannot be used as a whole; empty when it parsed
    PreferenceFormat::Parsed parsed;

    bool ParsedWell() const { return parsed.status == PreferenceFormat::Status::Good; }
    /// Parsed with nothing skipped: nothing in it is lost by replacing it.
    bool Clean() const { return ParsedWell() && parsed.skippedKeys.empty(); }
};

LoadedFile LoadFile(const std::filesystem::path& file) {
    LoadedFile loaded;
    RegularFile::ReadResult read = RegularFile::Read(file, kMaxFileBytes);
    loaded.read = read.status;
    if (read.status != RegularFile::Status::Ok) {
        loaded.problem = read.problem;
        return loaded;
    }
    loaded.parsed = PreferenceFormat::Parse(read.text);
    if (!loaded.ParsedWell()) loaded.problem = PreferenceFormat::Describe(loaded.parsed);
    return loaded;
}

std::string SkippedNote(std::size_t skipped) {
    return "skipped " + std::to_string(skipped) + " value" + (skipped == 1 ? "" : "s") + " of the wrong type";
}

/// Copies into `values` the entries of `backup` for the skipped keys that `values` lacks; returns how many.
std::size_t FillSkipped(PreferenceMap& values, const std::vector<std::string>& skippedKeys,
                        const PreferenceMap& backup) {
    std::size_t taken = 0;
    for (const std::string& key : skippedKeys) {
        const auto found = backup.find(key);
        // emplace leaves an existing key alone, so a key that was skipped as a string but accepted
        // as an int keeps its int and is not counted.
        if (found != backup.end() && values.emplace(key, found->second).second) ++taken;
    }
    return taken;
}

}  // namespace

std::filesystem::path PreferenceStore::DefaultFolder(const std::optional<std::filesystem::path>& overrideDir) {
    if (overrideDir) return *overrideDir;
    // An empty variable counts as unset.
    if (const char* fromEnv = std::getenv("CINDERVAULT_PREFS_DIR"); fromEnv && *fromEnv) return fromEnv;
    if (char* sdlPath = SDL_GetPrefPath("Cindervault", "Cindervault")) {
        std::filesystem::path folder = sdlPath;
        // SDL allocated the string; the path holds its own copy by now.
        SDL_free(sdlPath);
        return folder;
    }
    Log::Error(std::string("Preferences: no per-user folder (") + SDL_GetError() +
               "); using ./prefs instead");
    return "prefs";
}

bool PreferenceStore::Open(const std::filesystem::path& folder) {
    folder_ = folder;
    // Set before the folder is checked, so after a failed Open a later Set still attempts its
    // write and logs the failure.
    file_ = folder / kFileName;
    values_.clear();
    writeCount_ = 0;
    onDisk_ = OnDisk::Missing;

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        Log::Error("Preferences: cannot create folder " + folder.string() + (ec ? ": " + ec.message() : "") +
                   "; values will not be kept");
        return false;
    }
    Load();
    return true;
}

void PreferenceStore::Load() {
    const LoadedFile current = LoadFile(file_);
    if (current.Clean()) {
        values_ = current.parsed.values;
        onDisk_ = OnDisk::Good;
        return;
    }
    if (current.parsed.status == PreferenceFormat::Status::NewerFormat) {
        // Another build owns this file; reading its backup would mix versions.
        onDisk_ = OnDisk::Newer;
        Log::Error("Preferences: " + file_.string() + " " + current.problem + "; starting empty and keeping it as " +
                   Sibling(".newer").string() + " when a value is first saved");
        return;
    }
    switch (current.read) {
        case RegularFile::Status::Missing: onDisk_ = OnDisk::Missing; break;
        case RegularFile::Status::NotRegular:
        case RegularFile::Status::Unreadable: onDisk_ = OnDisk::Unreadable; break;
        // An Ok read gets this far only if parsing failed or skipped something, so even a mostly
        // good file counts as Damaged: the first write then keeps it as .damaged and leaves .bak
        // as it was.
        case RegularFile::Status::Ok:
        case RegularFile::Status::TooLarge: onDisk_ = OnDisk::Damaged; break;
    }

    const std::filesystem::path backupFile = Sibling(".bak");
    const LoadedFile backup = LoadFile(backupFile);
    std::string line = "Preferences: " + file_.string();
    if (current.ParsedWell()) {
        // At least one key was skipped, or the early return for a clean file would have been
        // taken.
        values_ = current.parsed.values;
        line += ": " + SkippedNote(current.parsed.skippedKeys.size());
        if (backup.ParsedWell()) {
            const std::size_t taken = FillSkipped(values_, current.parsed.skippedKeys, backup.parsed.values);
            if (taken > 0) {
                line += ", " + std::to_string(taken) + " of them taken from the backup " + backupFile.string();
            }
        }
    } else if (backup.ParsedWell()) {
        // If the main file is merely missing, onDisk_ stays Missing, so the first write does not
        // overwrite the backup just used.
        values_ = backup.parsed.values;
        line += " " + current.problem + "; using the backup " + backupFile.string();
        if (!backup.Clean()) line += " (" + SkippedNote(backup.parsed.skippedKeys.size()) + ")";
    } else if (onDisk_ == OnDisk::Missing && backup.read == RegularFile::Status::Missing) {
        return;  // first launch: nothing saved yet
    } else {
        line += " " + current.problem + "; the backup " + backupFile.string() + " " + backup.problem +
                "; starting empty";
    }
    if (onDisk_ == OnDisk::Damaged) {
        line += "; keeping the damaged file as " + Sibling(".damaged").string() + " when a value is first saved";
    } else if (onDisk_ == OnDisk::Unreadable) {
        line += "; it is not written over in this launch, values are kept in memory only";
    }
    Log::Error(line);
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return def;
    // A string under this key gives the default too, though HasKey() is true; nothing is
    // converted.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(def);
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(def);
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.contains(key); }

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Changes memory first, so the value can be read back even if saving fails. The new value may be
// of the other kind, and an unchanged value is written again as well.
void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    if (auto found = values_.find(key); found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    // An unreadable file may still hold the player's values; only a later launch that reads it may replace it.
    if (!file_.empty() && onDisk_ != OnDisk::Unreadable) Write();
}

void PreferenceStore::Write() {
    const std::filesystem::path temporary = Sibling(".tmp");
    std::string error;
    // onDisk_ stays as it was, so the next Set tries everything again, including the copy of a
    // file that must be kept.
    const auto abandon = [&] {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        Log::Error("Preferences: not saved, " + error);
    };
    // Comes before the copies are made: if the new text cannot be written, the preference file and
    // its kept copies have not been touched.
    if (!DurableFile::WriteSynced(temporary, PreferenceFormat::Serialize(values_), error)) return abandon();
    switch (onDisk_) {
        // Without their copies the newer build's file or the damaged one would be lost for good, so
        // they are not replaced.
        case OnDisk::Newer:
            if (!DurableFile::Preserve(file_, Sibling(".newer"), error)) return abandon();
            break;
        case OnDisk::Damaged:
            if (!DurableFile::PreserveKeepingOlder(file_, Sibling(".damaged"), kKeptDamagedFiles, error)) {
                return abandon();
            }
            break;
        case OnDisk::Good:
            // The new file is still worth saving; only the safety copy is missing.
            if (!DurableFile::Preserve(file_, Sibling(".bak"), error)) Log::Error("Preferences: " + error);
            break;
        // Missing has nothing to set aside, and Set() does not call Write for Unreadable.
        case OnDisk::Missing:
        case OnDisk::Unreadable: break;
    }
    if (!DurableFile::Replace(temporary, file_, error)) return abandon();
    // The new file is already in place, so a failed sync is logged but still counts as a write.
    if (!DurableFile::SyncFolder(folder_, error)) Log::Error("Preferences: " + error);
    // From here the file is this store's own. After a damaged load, the first Set fills .damaged
    // and the second copies the first Set's file to .bak.
    onDisk_ = OnDisk::Good;
    ++writeCount_;
}

std::filesystem::path PreferenceStore::Sibling(std::string_view suffix) const {
    std::filesystem::path path = file_;
    // Appends text without a separator, unlike /=, so prefs.json becomes prefs.json.bak in the
    // same folder.
    path += suffix;
    return path;
}

}  // namespace cv
