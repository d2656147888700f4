/*
 * Turns preference values into JSON, and lays such JSON out as a preference file in a temporary
 * folder that lives as long as the object. folder_ is set before the file is written and emptied
 * again if the writing fails.
 */
#include "RecordedPrefs.h"

#include <stdlib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/Log.h"
#include "platform/PreferenceStore.h"

namespace app {

std::string RecordedPrefs::Describe(const cv::PreferenceMap& values) {
    return nlohmann::json::parse(cv::PreferenceFormat::Serialize(values)).dump();
}

RecordedPrefs::RecordedPrefs(const std::optional<std::string>& json) {
    std::string pattern = (std::filesystem::temp_directory_path() / "cindervault-replay-XXXXXX").string();
    // mkdtemp fills in the X's inside the string itself, so pattern then holds the real path.
    if (!::mkdtemp(pattern.data())) {
        cv::Log::Error("no folder for the replay's saved progress and settings: the replay does not start");
        return;
    }
    folder_ = pattern;
    if (!json) return;  // a recording without saves replays on none, never on the player's own
    std::ofstream file(folder_ / cv::PreferenceStore::kFileName, std::ios::binary);
    file << *json;
    // Closing flushes, so the check below also sees a late write failure.
    file.close();
    if (!file) {
        cv::Log::Error("could not lay out the replay's saved progress and settings in " + folder_.string() +
                       ": the replay does not start");
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        folder_.clear();
    }
}

RecordedPrefs::~RecordedPrefs() {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

}  // namespace app
