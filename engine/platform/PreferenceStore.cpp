#include "platform/PreferenceStore.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#include "core/Log.h"
#include "platform/DurableFile.h"

namespace cv {
namespace {

// Far above any real preference file; keeps a runaway file from being read into memory.
constexpr std::size_t kMaxFileBytes = 1 << 20;

struct LoadedFile {
    bool missing = false;
    std::string problem;  ///< empty when the file is usable
    PreferenceFormat::Parsed parsed;
};

LoadedFile LoadFile(const std::filesystem::path& file) {
    LoadedFile loaded;
    DurableFile::ReadResult read = DurableFile::Read(file, kMaxFileBytes);
    if (read.status != DurableFile::ReadStatus::Ok) {
        loaded.missing = read.status == DurableFile::ReadStatus::Missing;
        loaded.problem = DurableFile::Describe(read.status);
        return loaded;
    }
    loaded.parsed = PreferenceFormat::Parse(read.text);
    if (loaded.parsed.status != PreferenceFormat::Status::Good) {
        loaded.problem = PreferenceFormat::Describe(loaded.parsed);
    }
    return loaded;
}

std::string SkippedNote(std::size_t skipped) {
    return "skipped " + std::to_string(skipped) + " value" + (skipped == 1 ? "" : "s") + " of the wrong type";
}

}  // namespace

std::filesystem::path PreferenceStore::DefaultFolder(const std::optional<std::filesystem::path>& overrideDir) {
    if (overrideDir) return *overrideDir;
    if (const char* fromEnv = std::getenv("CINDERVAULT_PREFS_DIR"); fromEnv && *fromEnv) return fromEnv;
    if (char* sdlPath = SDL_GetPrefPath("Cindervault", "Cindervault")) {
        std::filesystem::path folder = sdlPath;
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
    writeCount_ = 0;
    fileIsGood_ = false;
    fileIsNewer_ = false;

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
    if (current.problem.empty()) {
        values_ = current.parsed.values;
        fileIsGood_ = true;
        if (current.parsed.skippedValues > 0) {
            Log::Error("Preferences: " + file_.string() + ": " + SkippedNote(current.parsed.skippedValues));
        }
        return;
    }

    std::string line = "Preferences: " + file_.string() + " " + current.problem;
    if (current.parsed.status == PreferenceFormat::Status::NewerFormat) {
        // Another build owns this file; reading its backup would mix versions.
        fileIsNewer_ = true;
        Log::Error(line + "; starting empty and keeping it as " + Sibling(".newer").string() +
                   " when a value is first saved");
        return;
    }

    const std::filesystem::path backup = Sibling(".bak");
    const LoadedFile fallback = LoadFile(backup);
    if (fallback.problem.empty()) {
        values_ = fallback.parsed.values;
        line += "; using the backup " + backup.string();
        if (fallback.parsed.skippedValues > 0) line += " (" + SkippedNote(fallback.parsed.skippedValues) + ")";
        Log::Error(line);
        return;
    }
    if (current.missing && fallback.missing) return;  // first launch: nothing saved yet
    Log::Error(line + "; the backup " + backup.string() + " " + fallback.problem + "; starting empty");
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return def;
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

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    if (auto found = values_.find(key); found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    if (!file_.empty()) Write();
}

void PreferenceStore::Write() {
    const std::filesystem::path temporary = Sibling(".tmp");
    std::string error;
    const auto abandon = [&] {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        Log::Error("Preferences: not saved, " + error);
    };
    if (!DurableFile::WriteSynced(temporary, PreferenceFormat::Serialize(values_), error)) return abandon();
    if (fileIsNewer_) {
        // Without its copy the newer build's file would be lost for good, so it is not replaced.
        if (!DurableFile::Preserve(file_, Sibling(".newer"), error)) return abandon();
        fileIsNewer_ = false;
    } else if (fileIsGood_ && !DurableFile::Preserve(file_, Sibling(".bak"), error)) {
        // The new file is still worth saving; only the safety copy is missing.
        Log::Error("Preferences: " + error);
    }
    if (!DurableFile::Replace(temporary, file_, error)) return abandon();
    if (!DurableFile::SyncFolder(folder_, error)) Log::Error("Preferences: " + error);
    fileIsGood_ = true;
    ++writeCount_;
}

std::filesystem::path PreferenceStore::Sibling(std::string_view suffix) const {
    std::filesystem::path path = file_;
    path += suffix;
    return path;
}

}  // namespace cv
