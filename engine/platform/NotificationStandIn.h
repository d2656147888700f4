#pragma once
#include <filesystem>
#include <string>

#include "NotificationRecord.h"
#include "NotificationService.h"

namespace cv {

/// The desktop's local notifications: nothing pops up; each registered channel and each scheduled
/// notification is written to the log and to a small JSON file (kFileName in the preference folder),
/// so a player or a test can read what a phone would show. The file keeps the channels and the
/// reminders still to come from earlier runs, the way a phone keeps pending notifications (see
/// NotificationRecord for what is kept of it).
class NotificationStandIn final : public NotificationService {
public:
    static constexpr const char* kFileName = "notifications.json";

    /// Reads the record in `folder` if there is one. Only a regular file within the record's size is
    /// read; anything else in its place, a damaged file or parts of an unexpected shape give one log
    /// line, and what is left of the record is kept.
    explicit NotificationStandIn(std::filesystem::path folder);

    void RegisterNotificationChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;

    /// Notifications scheduled through this service since it was created.
    int ScheduledCount() const { return scheduledCount_; }
    const std::filesystem::path& FilePath() const { return file_; }

private:
    void Save();

    std::filesystem::path file_;
    NotificationRecord record_;
    /// The file's text as last read or written.
    std::string savedText_;
    int scheduledCount_ = 0;
};

}  // namespace cv
