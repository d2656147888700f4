#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace app {

/// A file the run writes as it goes (a recording). Only a regular file is written, created or emptied:
/// the open never blocks, so a pipe, a device or a folder in its place is refused at once instead of
/// hanging the launch or swallowing every line. Each write is checked, so a full disk is noticed.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    /// "" once the file is open and empty; else why not, for a log line ("is not a regular file").
    std::string Open(const std::filesystem::path& file);
    /// Writes all of `bytes`; "" when they were written, else why not.
    std::string Write(std::string_view bytes);

private:
    int fd_ = -1;
};

}  // namespace app
