#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>

#include "NotificationService.h"

namespace cv {

/// The desktop's local notifications: nothing pops up; each registered channel and each scheduled
/// notification is written to the log and to a small JSON file (kFileName in the preference folder),
/// so a player or a test can read what a phone would show. The file keeps what earlier runs scheduled,
/// the way a phone keeps pending notifications: {"channels": [...], "scheduled": [...]}.
class NotificationStandIn final : public NotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    /// Reads the record in `folder` if there is one (a damaged one is started afresh, with a log line).
    explicit NotificationStandIn(std::filesystem::path folder);

    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;

    /// Notifications scheduled through this service since it was created.
    int ScheduledCount() const { return scheduledCount_; }
    const nlohmann::json& Record() const { return record_; }
    const std::filesystem::path& FilePath() const { return file_; }

private:
    void Save();

    std::filesystem::path file_;
    nlohmann::json record_;
    int scheduledCount_ = 0;
};

}  // namespace cv
