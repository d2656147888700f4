/*
 * Serves data by relative path from the folder root_. Resolve is the gate: it gives a file name
 * under root_, or an empty path, which Read and Open answer with the Refused text and List with
 * nullopt. Checks on the file itself are left to RegularFile, whose status and problem are passed
 * on. Where skips the gate, since it only builds a name and opens nothing.
 */
#include "platform/FolderSource.h"

#include <SDL.h>

#include <algorithm>
#include <system_error>

namespace cv {
namespace {

bool StaysInside(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    std::size_t start = 0;
    // Runs up to and including path.size(), so an empty segment after a trailing separator is
    // valid too. "a/.." splits into "a" and "..", and is refused; "a..b" is a single segment and
    // passes.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find_first_of("/\\", start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

const char* const Refused = "is refused (a data path is relative, without \"..\")";

}  // namespace

std::filesystem::path FolderSource::Resolve(std::string_view path) const {
    return StaysInside(path) ? root_ / path : std::filesystem::path{};
}

DataSource::ReadResult FolderSource::Read(std::string_view path, std::size_t maxBytes) const {
    const std::filesystem::path file = Resolve(path);
    if (file.empty()) return {Status::Missing, {}, Refused};
    RegularFile::ReadResult read = RegularFile::Read(file, maxBytes);
    return {read.status, std::move(read.text), std::move(read.problem)};
}

DataSource::OpenResult FolderSource::Open(std::string_view path, std::size_t maxBytes) const {
    OpenResult opened;
    const std::filesystem::path file = Resolve(path);
    if (file.empty()) {
        opened.problem = Refused;
        return opened;
    }
    RegularFile::OpenResult open = RegularFile::Open(file, maxBytes);
    opened.status = open.status;
    opened.problem = std::move(open.problem);
    if (open.status != Status::Ok) return opened;
    // Over the handle that was checked, so what is read is the file that passed.
    SDL_RWops* stream = SDL_RWFromFP(open.handle.get(), SDL_TRUE);
    // Without a stream, open still owns the handle, so it must not be released on this way out.
    if (!stream) {
        opened.status = Status::Unreadable;
        opened.problem = std::string("cannot be streamed: ") + SDL_GetError();
        return opened;
    }
    open.handle.release();  // the stream closes it now
    opened.stream = DataStream(stream);
    return opened;
}

std::optional<std::vector<std::string>> FolderSource::List(std::string_view folder) const {
    // An empty name means the root here, though Resolve refuses an empty path.
    const std::filesystem::path dir = folder.empty() ? root_ : Resolve(folder);
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) names.push_back(entry.path().filename().string());
    // The directory iterator gives names in no set order.
    std::sort(names.begin(), names.end());
    return names;
}

std::string FolderSource::Where(std::string_view path) const {
    return path.empty() ? root_.string() : (root_ / path).string();
}

}  // namespace cv
