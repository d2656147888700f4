#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_RWops;

namespace cv {

/// One font file mapped read-only into memory, so every size and face opened from it reads the same
/// bytes. The pages come from disk when first touched and stay in the system's file cache, so the
/// process holds only the tables the fonts read, not a copy of the whole file.
class FontFile {
public:
    /// The mapped file, or nullptr with `problem` saying why (missing, not a regular file, empty).
    static std::unique_ptr<FontFile> Map(const std::filesystem::path& path, std::string& problem);

    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    /// A new read-only stream over the whole file; every font opened from it must be closed before
    /// this file is destroyed.
    SDL_RWops* Stream() const;
    std::size_t Bytes() const { return size_; }

private:
    FontFile(const void* data, std::size_t size) : data_(data), size_(size) {}

    const void* data_;
    std::size_t size_;
};

}  // namespace cv
