#pragma once
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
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

    struct Closer {
        void operator()(std::FILE* handle) const { std::fclose(handle); }
    };
    using Handle = std::unique_ptr<std::FILE, Closer>;
    struct OpenResult {
        Status status = Status::Missing;
        Handle handle;          ///< open for reading at the start; empty unless status is Ok
        std::size_t bytes = 0;  ///< the file's size when it was opened
        std::string problem;    ///< as in ReadResult
    };

    /// The same checks as Read, for a file read in pieces rather than whole (a font, a streamed track,
    /// a cached picture): only a regular file of at most maxBytes is handed back, already open, so
    /// what is read is the file that was checked.
    static OpenResult Open(const std::filesystem::path& file, std::size_t maxBytes);
};

}  // namespace cv
