/*
 * Supplies the steps of a crash-safe save, which the caller puts in order: WriteSynced to the
 * SideFile path, Replace over the real file, then SyncFolder on the folder that holds it. Syncing
 * before the rename keeps the real name from pointing at text that has not reached the disk. The
 * Preserve functions keep the previous contents under another name and finish through Replace too.
 */
#include "platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/SystemError.h"

namespace cv {
namespace {

// Each caller passes errno read right after the call that failed, or 0 when that call sets none.
std::string Failure(std::string_view what, const std::filesystem::path& path, int errorNumber) {
    return std::string(what) + " " + path.string() + ": " + SystemErrorText(errorNumber);
}

std::filesystem::path Numbered(const std::filesystem::path& copy, int number) {
    if (number == 0) return copy;
    std::filesystem::path numbered = copy;
    numbered += "." + std::to_string(number);
    return numbered;
}

/// Writes all of `text`, going on after partial writes. On failure `errorNumber` is the cause, or 0
/// when the system stopped writing without giving one.
bool WriteAll(int fd, std::string_view text, int& errorNumber) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        // A signal came before any byte was written, so the same piece is tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            errorNumber = written < 0 ? errno : 0;
            return false;
        }
        // If 4 of 10 bytes were taken, the next round offers the remaining 6.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::filesystem::path DurableFile::SideFile(const std::filesystem::path& file) {
    std::filesystem::path side = file;
    // Appending to the name, as in save.json.4711.tmp for process 4711, keeps the side file in the
    // same folder, since rename cannot cross file systems.
    side += "." + std::to_string(::getpid()) + ".tmp";
    return side;
}

bool DurableFile::WriteSynced(const std::filesystem::path& file, std::string_view text, std::string& error) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Failure("cannot create", file, errno);
        return false;
    }
    int writeError = 0;
    bool ok = WriteAll(fd, text, writeError);
    if (!ok) {
        error = Failure("cannot write", file, writeError);
    } else if (::fsync(fd) != 0) {
        error = Failure("cannot sync", file, errno);
        ok = false;
    }
    // The descriptor is closed on failure too, but an earlier error is the one reported.
    if (::close(fd) != 0 && ok) {
        error = Failure("cannot close", file, errno);
        ok = false;
    }
    return ok;
}

bool DurableFile::Preserve(const std::filesystem::path& original, const std::filesystem::path& copy,
                           std::string& error) {
    const std::filesystem::path staging = SideFile(copy);
    std::error_code ec;
    // link refuses an existing name, so a side file left behind has to go first.
    std::filesystem::remove(staging, ec);
    // A hard link shares the original's contents, so the copy stays as it is only when the
    // original is later replaced by rename; truncating it in place would change both.
    if (::link(original.c_str(), staging.c_str()) != 0) {
        std::filesystem::copy_file(original, staging, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            error = "cannot keep a copy of " + original.string() + " as " + copy.string() + ": " + ec.message();
            return false;
        }
    }
    return Replace(staging, copy, error);
}

bool DurableFile::PreserveKeepingOlder(const std::filesystem::path& original, const std::filesystem::path& copy,
                                       int keep, std::string& error) {
    // Runs from the oldest down so that no copy is overwritten before it has moved. With keep 3,
    // copy.1 becomes copy.2, then copy becomes copy.1, and Preserve fills copy anew; with keep 1
    // nothing moves.
    for (int number = keep - 1; number > 0; --number) {
        const std::filesystem::path older = Numbered(copy, number - 1);
        std::error_code ec;
        if (std::filesystem::exists(older, ec) && !Replace(older, Numbered(copy, number), error)) return false;
    }
    return Preserve(original, copy, error);
}

bool DurableFile::Replace(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = Failure("cannot rename " + from.string() + " to", to, errno);
        return false;
    }
    return true;
}

bool DurableFile::SyncFolder(const std::filesystem::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Failure("cannot open folder", folder, errno);
        return false;
    }
    // Saved before close, which may change errno.
    const int syncError = ::fsync(fd) != 0 ? errno : 0;
    ::close(fd);
    if (syncError != 0) error = Failure("cannot sync folder", folder, syncError);
    return syncError == 0;
}

}  // namespace cv
