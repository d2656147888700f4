/*
 * Keeps a NotificationRecord in step with its JSON file and logs what is registered or scheduled.
 * The constructor loads the file, and each later call changes record_ first and then runs Save,
 * which writes only when the text differs from savedText_. File errors are logged and not
 * returned, so the record in memory carries on without the file.
 */
#include "platform/NotificationStandIn.h"

#include <system_error>

#include "core/Log.h"
#include "platform/DurableFile.h"
#include "platform/RegularFile.h"

namespace cv {

NotificationStandIn::NotificationStandIn(std::filesystem::path folder) : file_(std::move(folder) / kFileName) {
    const RegularFile::ReadResult read = RegularFile::Read(file_, NotificationRecord::kMaxTextBytes);
    std::error_code ec;
    // A link whose target is missing is no first launch, so it goes on to the log line below.
    if (read.status == RegularFile::Status::Missing && !std::filesystem::is_symlink(file_, ec)) return;  // first launch
    if (read.status != RegularFile::Status::Ok) {
        Log::Error("Notifications: " + file_.string() + " " + read.problem + "; starting a new record");
        return;
    }
    // The raw text is kept, not the filtered record, so anything Parse left out makes the next
    // Save rewrite the file.
    savedText_ = read.text;
    NotificationRecord::Findings findings;
    record_ = NotificationRecord::Parse(read.text, NotificationRecord::Clock::now(), findings);
    if (findings.damaged)
        Log::Error("Notifications: " + file_.string() + " is damaged; starting a new record");
    else if (findings.dropped > 0)
        Log::Error("Notifications: " + file_.string() + ": left out " + std::to_string(findings.dropped) +
                   " parts of an unexpected shape");
}

void NotificationStandIn::RegisterNotificationChannel(const NotificationChannel& channel) {
    Log::Info("Notification channel registered: " + record_.PutChannel(channel).dump());
    Save();
}

int NotificationStandIn::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    const nlohmann::json& entry = record_.AddReminder(notification, channelId, NotificationRecord::Clock::now());
    ++scheduledCount_;
    Log::Info("Notification scheduled: " + entry.dump());
    const int id = entry["id"].get<int>();
    Save();
    return id;
}

void NotificationStandIn::Save() {
    // A launch registers the same channels each time: the file already says so.
    std::string text = record_.ToText();
    if (text == savedText_) return;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string error;
    const std::filesystem::path side = DurableFile::SideFile(file_);
    // The text goes to a side file first, and Replace runs only if that write succeeded, so a
    // failed write leaves the old record in place.
    if (!DurableFile::WriteSynced(side, text, error) || !DurableFile::Replace(side, file_, error)) {
        std::filesystem::remove(side, ec);
        Log::Error("Notifications: could not write " + file_.string() + ": " + error);
        return;
    }
    // Set only once the file is replaced: after a failure the texts still differ, and the next
    // Save tries again.
    savedText_ = std::move(text);
    if (!DurableFile::SyncFolder(file_.parent_path(), error)) Log::Error("Notifications: " + error);
}

}  // namespace cv
