/*
 * Read turns a preference file into one line of JSON for a recording; an object built from such a
 * line keeps it in a temporary folder for as long as it lives.
 */
#include "RecordedPrefs.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/Log.h"
#include "platform/PreferenceFormat.h"
#include "platform/PreferenceStore.h"

namespace app {

std::optional<std::string> RecordedPrefs::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text = in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : "";
    const cv::PreferenceFormat::Parsed parsed = cv::PreferenceFormat::Parse(text);
    using Status = cv::PreferenceFormat::Status;
    if (parsed.status != Status::Good && parsed.status != Status::Empty) {
        cv::Log::Error("the recording leaves out the preference file, which " + cv::PreferenceFormat::Describe(parsed));
        return std::nullopt;
    }
    // dump without an indent writes no line breaks, which a script's prefs line depends on.
    return nlohmann::json::parse(cv::PreferenceFormat::Serialize(parsed.values)).dump();
}

RecordedPrefs::RecordedPrefs(const std::string& json) {
    std::string pattern = (std::filesystem::temp_directory_path() / "cindervault-replay-XXXXXX").string();
    // mkdtemp replaces the six X in place, so pattern must be writable and afterwards holds the
    // path of the folder made.
    if (!::mkdtemp(pattern.data())) {
        cv::Log::Error("no folder for the replay's saved progress and settings: it starts without them");
        return;
    }
    folder_ = pattern;
    std::ofstream(folder_ / cv::PreferenceStore::kFileName, std::ios::binary) << json;
}

RecordedPrefs::~RecordedPrefs() {
    std::error_code ec;
    // An empty folder_ means none was made. Passing ec keeps a failed removal from throwing out of
    // the destructor.
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

}  // namespace app
