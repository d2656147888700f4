/*
 * Tests command-line values against the data, folders and scenes at hand, giving a reason or an
 * empty string.
 */
#include "LaunchCheck.h"

#include <system_error>

#include "platform/DataFolder.h"

namespace app {

std::string LaunchCheck::Data(const cv::DataSource& data) {
    if (!data.List("")) return "not a folder";
    // Every status but Ok refuses, so a marker that is there but does not open counts as lacking.
    if (data.Open(DataMarker, cv::DataFolder::kMaxFileBytes).status != cv::DataSource::Status::Ok)
        return std::string("not the game's data folder (it has no ") + DataMarker + ")";
    return "";
}

std::string LaunchCheck::ShotsFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    // With an error code passed, a failed lookup gives false instead of throwing.
    return std::filesystem::is_directory(dir, ec) ? "" : "--shots " + dir.string() + ": not a folder";
}

std::string LaunchCheck::Scene(std::string_view name, const cv::SceneLibrary& scenes) {
    return scenes.Has(name) ? "" : "the game has no scene of that name";
}

}  // namespace app
