/*
 * Finds the data folder and reads text files from it by relative path. ReadText goes through
 * Resolve, which checks the path before joining it to the root. The root is worked out on first
 * use and kept until SetRoot replaces it.
 */
#include "platform/DataFolder.h"

#include <SDL.h>

#include <string>

#include "core/Log.h"
#include "platform/RegularFile.h"

namespace cv {
namespace {

// Compares whole segments, split at either slash: "a/../b" is refused, but "a..b/c" passes.
bool StaysInside(std::string_view relativePath) {
    if (relativePath.empty() || relativePath.front() == '/' || relativePath.front() == '\\') return false;
    std::size_t start = 0;
    while (start <= relativePath.size()) {
        // After the last separator the search gives npos, which min cuts to the size; start then
        // becomes size + 1 and ends the loop.
        const std::size_t end = std::min(relativePath.find_first_of("/\\", start), relativePath.size());
        if (relativePath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::filesystem::path BesideExecutable() {
    char* base = SDL_GetBasePath();
    if (!base) {
        Log::Error(std::string("DataFolder: executable folder unknown (") + SDL_GetError() +
                   "); using ./data");
        return "data";
    }
    std::filesystem::path root = std::filesystem::path(base) / "data";
    // SDL allocated this string, so SDL frees it, after the path has copied it.
    SDL_free(base);
    return root;
}

}  // namespace

std::optional<std::filesystem::path>& DataFolder::RootSlot() {
    static std::optional<std::filesystem::path> root;
    return root;
}

void DataFolder::SetRoot(std::filesystem::path root) { RootSlot() = std::move(root); }

// The reference points into the slot, so a later SetRoot changes what an earlier caller sees
// through it.
const std::filesystem::path& DataFolder::Root() {
    auto& root = RootSlot();
    if (!root) root = BesideExecutable();
    return *root;
}

std::filesystem::path DataFolder::Resolve(std::string_view relativePath) {
    if (!StaysInside(relativePath)) {
        Log::Error("DataFolder: refused path \"" + std::string(relativePath) +
                   "\" (must be relative, without \"..\")");
        return {};
    }
    return Root() / relativePath;
}

std::optional<std::string> DataFolder::ReadText(std::string_view relativePath) {
    const std::filesystem::path path = Resolve(relativePath);
    if (path.empty()) return std::nullopt;

    RegularFile::ReadResult read = RegularFile::Read(path, kMaxFileBytes);
    if (read.status != RegularFile::Status::Ok) {
        Log::Error("DataFolder: " + path.string() + " " + read.problem);
        return std::nullopt;
    }
    return std::move(read.text);
}

}  // namespace cv
