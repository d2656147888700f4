#include "ui/FontFile.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/SystemError.h"

namespace cv {

std::unique_ptr<FontFile> FontFile::Map(const std::filesystem::path& path, std::string& problem) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem = errno == ENOENT ? "is missing" : "cannot be opened: " + SystemErrorText(errno);
        return nullptr;
    }
    std::unique_ptr<FontFile> file;
    struct stat facts {};
    if (::fstat(fd, &facts) != 0) {
        problem = "cannot be examined: " + SystemErrorText(errno);
    } else if (!S_ISREG(facts.st_mode)) {
        problem = "is not a regular file";
    } else if (facts.st_size <= 0) {
        problem = "is empty";
    } else {
        const auto size = static_cast<std::size_t>(facts.st_size);
        void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (data == MAP_FAILED) problem = "cannot be mapped: " + SystemErrorText(errno);
        else file.reset(new FontFile(data, size));
    }
    ::close(fd);  // the mapping keeps the file readable
    return file;
}

FontFile::~FontFile() { ::munmap(const_cast<void*>(data_), size_); }

SDL_RWops* FontFile::Stream() const { return SDL_RWFromConstMem(data_, static_cast<int>(size_)); }

}  // namespace cv
