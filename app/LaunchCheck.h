#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "core/TemplateLibrary.h"

namespace cv {
class DataSource;
}

namespace app {

/// Checks of command-line values against this machine, made before anything opens, so that a slip
/// ends with one clear line and the usage (exit code 2) instead of a run on the wrong thing. Each
/// returns why the value cannot be used, or "" when it can.
class LaunchCheck {
public:
    /// The file no run can do without; a folder that lacks it is not the game's data folder.
    static constexpr const char* DataMarker = "Languages/en_US.json";

    /// Data that is the game's, asked of the reader the game will read it through.
    static std::string Data(const cv::DataSource& data);
    /// A folder to write an input script's screenshots in.
    static std::string ShotsFolder(const std::filesystem::path& dir);
    /// A scene the game registered; the reason names no option, as a recording's line may name it too.
    static std::string Scene(std::string_view name, const cv::SceneLibrary& scenes);
};

}  // namespace app
