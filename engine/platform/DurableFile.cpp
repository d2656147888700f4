#include "platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace cv {
namespace {

std::string Failure(std::string_view what, const std::filesystem::path& path, int errorNumber) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errorNumber);
}

}  // namespace

DurableFile::ReadResult DurableFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    ReadResult result;
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (!stream) {
        result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        return result;
    }
    result.status = ReadStatus::Ok;
    char buffer[4096];
    for (;;) {
        const std::size_t count = std::fread(buffer, 1, sizeof buffer, stream);
        if (result.text.size() + count > maxBytes) {
            result.status = ReadStatus::TooLarge;
            break;
        }
        result.text.append(buffer, count);
        if (count < sizeof buffer) {
            if (std::ferror(stream)) result.status = ReadStatus::Unreadable;
            break;
        }
    }
    std::fclose(stream);
    if (result.status != ReadStatus::Ok) result.text.clear();
    return result;
}

std::string DurableFile::Describe(ReadStatus status) {
    switch (status) {
        case ReadStatus::Ok: return "was read";
        case ReadStatus::Missing: return "is missing";
        case ReadStatus::Unreadable: return "cannot be read";
        case ReadStatus::TooLarge: return "is too large";
    }
    return "cannot be read";
}

bool DurableFile::WriteSynced(const std::filesystem::path& file, std::string_view text, std::string& error) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream) {
        error = Failure("cannot create", file, errno);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
    if (ok && ::fsync(::fileno(stream)) != 0) ok = false;
    const int writeErrno = errno;
    if (std::fclose(stream) != 0 && ok) {
        error = Failure("cannot close", file, errno);
        return false;
    }
    if (!ok) error = Failure("cannot write", file, writeErrno);
    return ok;
}

bool DurableFile::Preserve(const std::filesystem::path& original, const std::filesystem::path& copy,
                           std::string& error) {
    std::filesystem::path staging = copy;
    staging += ".tmp";
    std::error_code ec;
    std::filesystem::remove(staging, ec);
    if (::link(original.c_str(), staging.c_str()) != 0) {
        std::filesystem::copy_file(original, staging, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            error = "cannot keep a copy of " + original.string() + " as " + copy.string() + ": " + ec.message();
            return false;
        }
    }
    return Replace(staging, copy, error);
}

bool DurableFile::Replace(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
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
    const bool ok = ::fsync(fd) == 0;
    const int syncErrno = errno;
    ::close(fd);
    if (!ok) error = Failure("cannot sync folder", folder, syncErrno);
    return ok;
}

}  // namespace cv
