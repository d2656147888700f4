#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/SystemError.h"

namespace cv {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    // The folder itself carries the lock, so no lock file is ever left beside the player's files.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = "cannot open folder " + folder.string() + " to lock it: " + SystemErrorText(errno);
        return;
    }
    constexpr auto kStep = std::chrono::milliseconds(1);
    for (int waited = 0;; ++waited) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        const int error = errno;
        if (error == EINTR) continue;
        if (error != EWOULDBLOCK) {
            problem_ = "cannot lock folder " + folder.string() + ": " + SystemErrorText(error);
            return;
        }
        if (waited >= kPatienceMs) {
            problem_ = "folder " + folder.string() + " stayed locked by another launch for " +
                       std::to_string(kPatienceMs) + " ms";
            return;
        }
        std::this_thread::sleep_for(kStep);
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor releases the lock
}

}  // namespace cv
