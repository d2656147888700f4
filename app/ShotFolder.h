#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// Where an input script's screenshots go. A script is untrusted (a shared recording is a bug report),
/// so it only names a picture: a bare file name, new in the one output folder the command line chose.
/// A name that could reach elsewhere or replace a file (a saved game, say) is refused.
class ShotFolder {
public:
    explicit ShotFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Why `name` cannot name a screenshot ("" when it can): empty, '/' or '\' in it (so no absolute
    /// path and no other folder), "..", ".", or a control character.
    static std::string BadName(std::string_view name);

    /// The file for the name; nullopt, after one log line, when the name is bad or the file (or
    /// anything else of that name) already exists.
    std::optional<std::filesystem::path> Place(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace app
