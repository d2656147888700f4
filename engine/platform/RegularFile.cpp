#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/SystemError.h"

namespace cv {
namespace {

std::string SizeText(std::size_t bytes) {
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0) {
        return std::to_string(bytes >> 20) + " MiB";
    }
    return std::to_string(bytes) + " bytes";
}

RegularFile::ReadResult Refused(RegularFile::Status status, std::string problem) {
    RegularFile::ReadResult result;
    result.status = status;
    result.problem = std::move(problem);
    return result;
}

RegularFile::ReadResult TooLarge(std::size_t maxBytes) {
    return Refused(RegularFile::Status::TooLarge, "is larger than the limit of " + SizeText(maxBytes));
}

/// Reads to the end rather than trusting the reported size, which is 0 for some files that do hold data
/// and may change while the file is read; stops as soon as the limit is passed.
RegularFile::ReadResult ReadOpen(int fd, std::size_t maxBytes) {
    RegularFile::ReadResult result;
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            return Refused(RegularFile::Status::Unreadable, "cannot be read: " + SystemErrorText(errno));
        }
        if (count == 0) break;
        if (result.text.size() + static_cast<std::size_t>(count) > maxBytes) return TooLarge(maxBytes);
        result.text.append(buffer, static_cast<std::size_t>(count));
    }
    result.status = RegularFile::Status::Ok;
    return result;
}

}  // namespace

RegularFile::ReadResult RegularFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int openErrno = errno;
        if (openErrno == ENOENT) return Refused(Status::Missing, "is missing");
        return Refused(Status::Unreadable, "cannot be opened: " + SystemErrorText(openErrno));
    }
    struct stat facts {};
    ReadResult result;
    if (::fstat(fd, &facts) != 0) {
        result = Refused(Status::Unreadable, "cannot be examined: " + SystemErrorText(errno));
    } else if (!S_ISREG(facts.st_mode)) {
        result = Refused(Status::NotRegular, "is not a regular file");
    } else {
        result = ReadOpen(fd, maxBytes);
    }
    ::close(fd);
    return result;
}

}  // namespace cv
