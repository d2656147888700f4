#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace cv {

/// Reads a whole local file that must be a regular file. It is opened without blocking, so a pipe, a
/// device or a folder in its place is refused at once instead of hanging or never ending, and a file
/// above the caller's limit is refused once the limit is passed, never read whole. Never throws.
class RegularFile {
public:
    enum class Status { Ok, Missing, NotRegular, TooLarge, Unreadable };
    struct ReadResult {
        Status status = Status::Missing;
        std::string text;      ///< the whole file; empty unless status is Ok
        std::string problem;   ///< why it was refused, for log lines ("is not a regular file"); empty when Ok
    };

    static ReadResult Read(const std::filesystem::path& file, std::size_t maxBytes);
};

}  // namespace cv
