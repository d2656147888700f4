#pragma once
#include <filesystem>
#include <string>

namespace cv {

/// An exclusive advisory lock on a folder, shared by every process that locks the same folder, held
/// while the object lives. Two launches of the game on one preference folder take it around each
/// read-merge-replace of their file, so neither replaces the file between the other's read and write.
/// A launch that stops while holding it cannot stall the other for long: once the holder has gone
/// kPatienceMs without replacing `watched` (the file it writes under the lock), the waiter goes on
/// without it (Held() is false and Problem() says why). A holder that keeps saving is still alive and
/// is waited for, however long its run of saves lasts.
class FolderLock {
public:
    static constexpr int kPatienceMs = 2000;

    FolderLock(const std::filesystem::path& folder, const std::filesystem::path& watched);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return held_; }
    /// Why the lock is not held; empty while it is.
    const std::string& Problem() const { return problem_; }

private:
    int fd_ = -1;
    bool held_ = false;
    std::string problem_;
};

}  // namespace cv
