#include "platform/PreferenceStore.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "core/Log.h"
#include "platform/DurableFile.h"
#include "platform/FolderLock.h"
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

/// What a file on disk is to the store, which decides what a write does with it.
enum class OnDisk { Missing, Good, Damaged, Newer, Unreadable };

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

OnDisk Classify(const LoadedFile& loaded) {
    switch (loaded.read) {
        case RegularFile::Status::Missing: return OnDisk::Missing;
        case RegularFile::Status::NotRegular:
        case RegularFile::Status::Unreadable: return OnDisk::Unreadable;
        case RegularFile::Status::TooLarge: return OnDisk::Damaged;
        case RegularFile::Status::Ok: break;
    }
    if (loaded.parsed.status == PreferenceFormat::Status::NewerFormat) return OnDisk::Newer;
    return loaded.Clean() ? OnDisk::Good : OnDisk::Damaged;
}

std::string SkippedNote(std::size_t skipped) {
    return "skipped " + std::to_string(skipped) + " value" + (skipped == 1 ? "" : "s") + " of the wrong type";
}

/// Copies into `values` every entry of `backup` whose key `values` lacks; returns how many.
std::size_t FillMissing(PreferenceMap& values, const PreferenceMap& backup) {
    std::size_t taken = 0;
    for (const auto& [key, value] : backup) {
        if (values.emplace(key, value).second) ++taken;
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
    file_ = folder / kFileName;
    values_.clear();
    lastSeen_.clear();
    writeCount_ = 0;
    readOnly_ = false;
    keepBackup_ = false;
    holding_ = false;
    heldSet_ = false;
    cleanOnDisk_ = false;

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        Log::Error("Preferences: cannot create folder " + folder.string() + (ec ? ": " + ec.message() : "") +
                   "; values will not be kept");
        return false;
    }
    Load();
    lastSeen_ = values_;
    return true;
}

void PreferenceStore::Load() {
    const LoadedFile current = LoadFile(file_);
    const OnDisk state = Classify(current);
    if (state == OnDisk::Good) {
        values_ = current.parsed.values;
        cleanOnDisk_ = true;
        return;
    }
    readOnly_ = state == OnDisk::Unreadable;
    // The backup is of this build's format; the newer build's file waits aside for that build.
    keepBackup_ = state == OnDisk::Newer;

    const std::filesystem::path backupFile = Sibling(".bak");
    const LoadedFile backup = LoadFile(backupFile);
    std::string line = "Preferences: " + file_.string();
    if (current.ParsedWell()) {
        // Its good values are the newest there are; what it lacks or holds wrongly, the backup may have.
        values_ = current.parsed.values;
        line += ": " + SkippedNote(current.parsed.skippedKeys.size());
        if (backup.ParsedWell()) {
            const std::size_t taken = FillMissing(values_, backup.parsed.values);
            if (taken > 0) {
                line += "; " + std::to_string(taken) + " value" + (taken == 1 ? "" : "s") +
                        " taken from the backup " + backupFile.string();
            }
        }
    } else if (backup.ParsedWell()) {
        values_ = backup.parsed.values;
        line += " " + current.problem + "; using the backup " + backupFile.string();
        if (!backup.Clean()) line += " (" + SkippedNote(backup.parsed.skippedKeys.size()) + ")";
    } else if (state == OnDisk::Missing && backup.read == RegularFile::Status::Missing) {
        cleanOnDisk_ = true;
        return;  // first launch: nothing saved yet
    } else {
        line += " " + current.problem + "; the backup " + backupFile.string() + " " + backup.problem +
                "; starting empty";
    }
    switch (state) {
        case OnDisk::Damaged:
            line += "; keeping the damaged file as " + Sibling(".damaged").string() + " when a value is first saved";
            break;
        case OnDisk::Newer:
            line += "; keeping it as " + Sibling(".newer").string() + " when a value is first saved";
            break;
        case OnDisk::Unreadable:
            line += "; it is not written over in this launch, values are kept in memory only";
            break;
        case OnDisk::Missing:
        case OnDisk::Good: break;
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

void PreferenceStore::KeepLargest(std::string_view key) { othersLargest_.try_emplace(std::string(key)); }

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    if (auto found = values_.find(key); found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    if (holding_) {
        heldSet_ = true;
        return;
    }
    // An unreadable file may still hold the player's values; only a later launch that reads it may replace it.
    if (!file_.empty() && !readOnly_) Write();
}

void PreferenceStore::WriteHeld() {
    if (!holding_) return;
    holding_ = false;
    const bool save = heldSet_ && (!cleanOnDisk_ || values_ != lastSeen_);
    heldSet_ = false;
    if (save && !file_.empty() && !readOnly_) Write();
}

void PreferenceStore::Write() {
    // Another launch on this folder must not replace the file between our read of it and our rename.
    const FolderLock lock(folder_, file_);
    if (!lock.Held()) Log::Error("Preferences: " + lock.Problem() + "; saving without the lock");
    const LoadedFile onDisk = LoadFile(file_);
    const OnDisk state = Classify(onDisk);
    if (state == OnDisk::Unreadable) {
        Log::Error("Preferences: not saved, " + file_.string() + " " + onDisk.problem + " and is not written over");
        return;
    }
    if (state == OnDisk::Good && onDisk.parsed.values != lastSeen_) TakeForeignWrite(onDisk.parsed.values);
    KeepOthersLargest();
    if (state == OnDisk::Newer) keepBackup_ = true;

    const std::filesystem::path temporary = DurableFile::SideFile(file_);
    std::string error;
    const auto abandon = [&] {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        Log::Error("Preferences: not saved, " + error);
    };
    if (!DurableFile::WriteSynced(temporary, PreferenceFormat::Serialize(values_), error)) return abandon();
    switch (state) {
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
            if (!keepBackup_) BackUp();
            break;
        case OnDisk::Missing:
        case OnDisk::Unreadable: break;
    }
    if (!DurableFile::Replace(temporary, file_, error)) return abandon();
    // A damaged backup beside no file is set aside at once: the next write may be a launch away.
    if (state == OnDisk::Missing && !keepBackup_) {
        const LoadedFile backup = LoadFile(Sibling(".bak"));
        if (backup.read != RegularFile::Status::Missing && !backup.Clean()) BackUp();
    }
    if (!DurableFile::SyncFolder(folder_, error)) Log::Error("Preferences: " + error);
    lastSeen_ = values_;
    cleanOnDisk_ = true;
    ++writeCount_;
}

void PreferenceStore::TakeForeignWrite(const PreferenceMap& onDisk) {
    for (const auto& [key, theirs] : onDisk) {
        if (const auto largest = othersLargest_.find(key); largest != othersLargest_.end()) {
            if (const int* value = std::get_if<int>(&theirs)) {
                largest->second = std::max(largest->second.value_or(*value), *value);
                continue;
            }
        }
        const auto ours = values_.find(key);
        if (ours == values_.end()) {
            values_.emplace(key, theirs);  // keys are never removed, so the other launch added it
            continue;
        }
        // A value this store has not changed since it last looked is the other launch's to change.
        const auto seen = lastSeen_.find(key);
        if (seen != lastSeen_.end() && seen->second == ours->second) ours->second = theirs;
    }
}

void PreferenceStore::KeepOthersLargest() {
    for (const auto& [key, largest] : othersLargest_) {
        if (!largest) continue;
        const auto ours = values_.find(key);
        if (ours == values_.end()) {
            values_.emplace(key, *largest);
        } else if (const int* value = std::get_if<int>(&ours->second); value && *value < *largest) {
            ours->second = *largest;
        }
    }
}

void PreferenceStore::BackUp() {
    const std::filesystem::path backupFile = Sibling(".bak");
    std::string error;
    // The backup may be damaged and yet hold the only copy of what the player had.
    const LoadedFile backup = LoadFile(backupFile);
    if (backup.read != RegularFile::Status::Missing && !backup.Clean() &&
        !DurableFile::PreserveKeepingOlder(backupFile, Sibling(".damaged"), kKeptDamagedFiles, error)) {
        Log::Error("Preferences: the backup is not replaced, " + error);
        return;
    }
    // The new file is still worth saving; only the safety copy is missing.
    if (!DurableFile::Preserve(file_, backupFile, error)) Log::Error("Preferences: " + error);
}

std::filesystem::path PreferenceStore::Sibling(std::string_view suffix) const {
    std::filesystem::path path = file_;
    // Appends text without a separator, unlike /=, so prefs.json becomes prefs.json.bak in the
    // same folder.
    path += suffix;
    return path;
}

}  // namespace cv
