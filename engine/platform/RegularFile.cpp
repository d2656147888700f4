#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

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

/// A descriptor that closes itself unless it is handed on.
class OpenDescriptor {
public:
    explicit OpenDescriptor(int fd) : fd_(fd) {}
    ~OpenDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    OpenDescriptor(const OpenDescriptor&) = delete;
    OpenDescriptor& operator=(const OpenDescriptor&) = delete;

    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

/// Opens without waiting (a pipe with no writer would block the open itself) and refuses anything but
/// a regular file within the limit. `facts` receives what fstat said.
RegularFile::Status OpenChecked(const std::filesystem::path& file, std::size_t maxBytes, int& fd,
                                struct stat& facts, std::string& problem) {
    fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int openErrno = errno;
        if (openErrno == ENOENT) {
            problem = "is missing";
            return RegularFile::Status::Missing;
        }
        problem = "cannot be opened: " + SystemErrorText(openErrno);
        return RegularFile::Status::Unreadable;
    }
    if (::fstat(fd, &facts) != 0) {
        problem = "cannot be examined: " + SystemErrorText(errno);
        return RegularFile::Status::Unreadable;
    }
    if (!S_ISREG(facts.st_mode)) {
        problem = "is not a regular file";
        return RegularFile::Status::NotRegular;
    }
    if (static_cast<std::uintmax_t>(facts.st_size) > maxBytes) {
        problem = TooLarge(maxBytes).problem;
        return RegularFile::Status::TooLarge;
    }
    return RegularFile::Status::Ok;
}

}  // namespace

RegularFile::ReadResult RegularFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    int fd = -1;
    struct stat facts {};
    std::string problem;
    const Status status = OpenChecked(file, maxBytes, fd, facts, problem);
    const OpenDescriptor open(fd);
    if (status != Status::Ok) return Refused(status, std::move(problem));
    return ReadOpen(fd, static_cast<std::size_t>(facts.st_size), maxBytes);
}

RegularFile::OpenResult RegularFile::Open(const std::filesystem::path& file, std::size_t maxBytes) {
    OpenResult result;
    int fd = -1;
    struct stat facts {};
    result.status = OpenChecked(file, maxBytes, fd, facts, result.problem);
    OpenDescriptor open(fd);
    if (result.status != Status::Ok) return result;
    // Reads of a regular file never wait, so the flag that kept the open from blocking can go.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    result.handle.reset(::fdopen(fd, "rb"));
    if (!result.handle) {
        result.status = Status::Unreadable;
        result.problem = "cannot be opened: " + SystemErrorText(errno);
        return result;
    }
    open.Release();  // the handle closes it now
    result.bytes = static_cast<std::size_t>(facts.st_size);
    return result;
}

}  // namespace cv
