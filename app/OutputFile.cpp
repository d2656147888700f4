#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/SystemError.h"

namespace app {
namespace {
constexpr const char* NotRegular = "is not a regular file";
}  // namespace

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::string OutputFile::Open(const std::filesystem::path& file) {
    // Not truncated at the open: only once it is known to be a regular file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        // A pipe nobody reads and a folder give these; neither is a file to write.
        if (errno == ENXIO || errno == EISDIR) return NotRegular;
        return "cannot be created: " + cv::SystemErrorText(errno);
    }
    struct stat facts {};
    std::string problem;
    if (::fstat(fd, &facts) != 0)
        problem = "cannot be examined: " + cv::SystemErrorText(errno);
    else if (!S_ISREG(facts.st_mode))
        problem = NotRegular;
    else if (::ftruncate(fd, 0) != 0)
        problem = "cannot be emptied: " + cv::SystemErrorText(errno);
    if (!problem.empty()) {
        ::close(fd);
        return problem;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return "";
}

std::string OutputFile::Write(std::string_view bytes) {
    if (fd_ < 0) return "is not open";
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return "cannot be written: " + cv::SystemErrorText(written < 0 ? errno : 0);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return "";
}

}  // namespace app
