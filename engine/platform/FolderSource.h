#pragma once
#include <filesystem>

#include "platform/DataSource.h"

namespace cv {

/// The data in a plain folder, every file read through RegularFile: opened without blocking, refused
/// unless it is a regular file within the limit, and read (or handed over as a stream over the
/// checked file) only then.
class FolderSource final : public DataSource {
public:
    explicit FolderSource(std::filesystem::path root) : root_(std::move(root)) {}

    ReadResult Read(std::string_view path, std::size_t maxBytes) const override;
    OpenResult Open(std::string_view path, std::size_t maxBytes) const override;
    std::optional<std::vector<std::string>> List(std::string_view folder) const override;
    std::string Where(std::string_view path) const override;

    const std::filesystem::path& Root() const { return root_; }
    /// Root()/path, or an empty path when path is empty, absolute or has a ".." segment.
    std::filesystem::path Resolve(std::string_view path) const;

private:
    std::filesystem::path root_;
};

}  // namespace cv
