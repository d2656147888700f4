#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// The saved progress and settings a recorded run started from, carried in its recording: read from
/// the preference file when recording, laid out in a throwaway folder when replaying, so that a
/// replay starts where the recorded run did and neither uses nor touches the player's own saves.
class RecordedPrefs {
public:
    /// The preferences of the file (none when it is missing) as JSON on one line; nullopt (and a log
    /// line) when the file is damaged.
    static std::optional<std::string> Read(const std::filesystem::path& file);

    /// Writes the preferences as the preference file of a fresh folder under the system's temporary
    /// folder; the folder goes with the object.
    explicit RecordedPrefs(const std::string& json);
    ~RecordedPrefs();
    RecordedPrefs(const RecordedPrefs&) = delete;
    RecordedPrefs& operator=(const RecordedPrefs&) = delete;

    /// Empty when the folder could not be made (the replay then starts without the saves, in memory).
    const std::filesystem::path& Folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace app
