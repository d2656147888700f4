/*
 * Keeps one process-wide slot with the current data source and, for a plain folder, its path, and
 * answers each read from it. Reads reach the slot through InUse, which installs the default folder
 * if the slot is still empty, so a SetRoot or Use made before the first read keeps the default
 * from being looked up.
 */
#include "platform/DataFolder.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "core/Log.h"
#include "platform/FolderSource.h"

namespace cv {
namespace {

std::filesystem::path BesideExecutable() {
    char* base = SDL_GetBasePath();
    if (!base) {
        Log::Error(std::string("DataFolder: executable folder unknown (") + SDL_GetError() +
                   "); using ./data");
        return "data";
    }
    std::filesystem::path root = std::filesystem::path(base) / "data";
    // SDL hands over ownership of the string; the path has copied its text by now.
    SDL_free(base);
    return root;
}

}  // namespace

DataFolder::Current& DataFolder::Slot() {
    static Current current;
    return current;
}

const DataFolder::Current& DataFolder::InUse() {
    Current& current = Slot();
    if (!current.source) SetRoot(BesideExecutable());
    return current;
}

void DataFolder::SetRoot(std::filesystem::path root) {
    Current& current = Slot();
    current.source = std::make_shared<FolderSource>(root);
    current.root = std::move(root);
}

std::shared_ptr<const DataSource> DataFolder::Use(std::shared_ptr<const DataSource> source) {
    Current& current = Slot();
    current.root.clear();
    // Null comes back if nothing was chosen before; handing that null in again empties the slot,
    // and the next read installs the default folder.
    return std::exchange(current.source, std::move(source));
}

const DataSource& DataFolder::Source() { return *InUse().source; }

const std::filesystem::path& DataFolder::Root() { return InUse().root; }

std::optional<std::string> DataFolder::ReadText(std::string_view relativePath) {
    const DataSource& source = Source();
    DataSource::ReadResult read = source.Read(relativePath, kMaxFileBytes);
    if (read.status != DataSource::Status::Ok) {
        Log::Error("DataFolder: " + source.Where(relativePath) + " " + read.problem);
        return std::nullopt;
    }
    return std::move(read.bytes);
}

DataSource::OpenResult DataFolder::Open(std::string_view relativePath) {
    return Source().Open(relativePath, kMaxFileBytes);
}

}  // namespace cv
