#include "LaunchCheck.h"

#include <system_error>

namespace app {

std::string LaunchCheck::DataFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return "--data " + dir.string() + ": not a folder";
    if (!std::filesystem::is_regular_file(dir / DataMarker, ec))
        return "--data " + dir.string() + ": not the game's data folder (it has no " + DataMarker + ")";
    return "";
}

std::string LaunchCheck::ShotsFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec) ? "" : "--shots " + dir.string() + ": not a folder";
}

std::string LaunchCheck::Scene(std::string_view name, const cv::SceneLibrary& scenes) {
    return scenes.Has(name) ? "" : "the game has no scene of that name";
}

}  // namespace app
