#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
/// and may change while the file is read; stops as soon as the limit is passed. The reported size only
/// sizes the buffer, so a file read whole lands in it in one allocation, without copies.
RegularFile::ReadResult ReadOpen(int fd, std::size_t reportedBytes, std::size_t maxBytes) {
    RegularFile::ReadResult result;
    std::string& text = result.text;
    text.resize(std::min(reportedBytes, maxBytes) + 1);  // one byte more, to see the end without growing
    std::size_t size = 0;
    for (;;) {
        if (size == text.size()) text.resize(std::min(2 * text.size(), maxBytes + 1));
        const ssize_t count = ::read(fd, text.data() + size, text.size() - size);
        if (count < 0) {
            if (errno == EINTR) continue;
            return Refused(RegularFile::Status::Unreadable, "cannot be read: " + SystemErrorText(errno));
        }
        if (count == 0) break;
        size += static_cast<std::size_t>(count);
        if (size > maxBytes) return TooLarge(maxBytes);
    }
    text.resize(size);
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
        result = ReadOpen(fd, static_cast<std::size_t>(facts.st_size), maxBytes);
    }
    ::close(fd);
    return result;
}

}  // namespace cv
