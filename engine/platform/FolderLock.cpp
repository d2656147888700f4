#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/SystemError.h"

namespace cv {
namespace {

/// What changes each time the holder replaces the watched file (a rename brings a new inode).
struct Version {
    ino_t inode = 0;
    timespec changed{};
    bool operator==(const Version& other) const {
        return inode == other.inode && changed.tv_sec == other.changed.tv_sec &&
               changed.tv_nsec == other.changed.tv_nsec;
    }
};

Version VersionOf(const std::filesystem::path& file) {
    struct stat facts {};
    if (::stat(file.c_str(), &facts) != 0) return {};
    return {facts.st_ino, facts.st_ctim};
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, const std::filesystem::path& watched) {
    // The folder itself carries the lock, so no lock file is ever left beside the player's files.
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        problem_ = "cannot open folder " + folder.string() + " to lock it: " + SystemErrorText(errno);
        return;
    }
    using Clock = std::chrono::steady_clock;
    constexpr auto kStep = std::chrono::milliseconds(1);
    constexpr auto kPatience = std::chrono::milliseconds(kPatienceMs);
    Version seen = VersionOf(watched);
    Clock::time_point lastProgress = Clock::now();
    for (;;) {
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
        // A polling waiter can miss every short gap between a busy holder's saves, so patience is
        // counted from the holder's last save, not from the start of the wait.
        const Clock::time_point now = Clock::now();
        if (const Version current = VersionOf(watched); !(current == seen)) {
            seen = current;
            lastProgress = now;
        } else if (now - lastProgress >= kPatience) {
            problem_ = "folder " + folder.string() + " stayed locked by another launch for " +
                       std::to_string(kPatienceMs) + " ms without a save";
            return;
        }
        std::this_thread::sleep_for(kStep);
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the only descriptor releases the lock
}

}  // namespace cv
