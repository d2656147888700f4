#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/PreferenceFormat.h"

namespace app {

/// The saved progress and settings a recorded run started from, carried in its recording: taken from
/// the store's memory when recording (no file is read, so a damaged or odd preference file cannot stop
/// it), laid out in a throwaway folder when replaying, so that a replay starts where the recorded run
/// did and neither uses nor touches the player's own saves.
class RecordedPrefs {
public:
    /// The values as the preference file's JSON on one line.
    static std::string Describe(const cv::PreferenceMap& values);

    /// Makes a fresh folder under the system's temporary folder holding the recorded preference file,
    /// or nothing when the recording carries none; the folder goes with the object.
    explicit RecordedPrefs(const std::optional<std::string>& json);
    ~RecordedPrefs();
    RecordedPrefs(const RecordedPrefs&) = delete;
    RecordedPrefs& operator=(const RecordedPrefs&) = delete;

    /// Empty (after a log line) when the folder or its file could not be made: the replay must not start,
    /// as it would run on other saves than the recorded ones.
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace app
