/*
 * Keeps one JSON record in memory and mirrors it to disk after each change. The constructor loads
 * what an earlier run left or begins with two empty arrays; registering and scheduling then edit
 * that record, log the new entry and rewrite the complete file through Save. The file is not
 * reread after construction, so edits made to it meanwhile are overwritten by the next save.
 */
#include "platform/NotificationStandIn.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

#include "core/Log.h"
#include "platform/DurableFile.h"

namespace cv {
namespace {

/// "2026-12-25 15:04:00" in the device's local time.
std::string LocalTimeText(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    // localtime_r fills the caller's buffer, where localtime would hand out shared static storage.
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

long long UnixSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

nlohmann::json EmptyRecord() { return {{"channels", nlohmann::json::array()}, {"scheduled", nlohmann::json::array()}}; }

// A parse failure yields a discarded value, which is not an object, so this one test covers both
// broken JSON and a wrong shape. Entries inside the arrays are not examined.
bool IsRecord(const nlohmann::json& j) {
    return j.is_object() && j.contains("channels") && j["channels"].is_array() && j.contains("scheduled") &&
           j["scheduled"].is_array();
}

}  // namespace

NotificationStandIn::NotificationStandIn(std::filesystem::path folder)
    : file_(std::move(folder) / kFileName), record_(EmptyRecord()) {
    std::ifstream in(file_);
    // With no file to open, as on a first run, the empty record stands and nothing is logged.
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json read = nlohmann::json::parse(text.str(), nullptr, false);
    if (IsRecord(read)) record_ = std::move(read);
    else Log::Error("Notifications: " + file_.string() + " is damaged; starting a new record");
}

void NotificationStandIn::RegisterNotificationChannel(const NotificationChannel& channel) {
    nlohmann::json entry = {{"id", channel.id},
                            {"name", channel.name},
                            {"description", channel.description},
                            {"importance", channel.importance},
                            {"group", channel.group},
                            {"canBypassDnd", channel.canBypassDnd},
                            {"canShowBadge", channel.canShowBadge},
                            {"enableLights", channel.enableLights},
                            {"enableVibration", channel.enableVibration},
                            {"vibrationPattern", channel.vibrationPattern},
                            {"lockScreenVisibility", static_cast<int>(channel.lockScreenVisibility)}};
    // Rebuilds the list without the old entry, so a channel registered again moves to the end: a,
    // b becomes b, a. Entries that are not objects are kept, and are tested first because value()
    // throws on them.
    nlohmann::json channels = nlohmann::json::array();
    for (const nlohmann::json& kept : record_["channels"])
        if (!kept.is_object() || kept.value("id", "") != channel.id) channels.push_back(kept);
    channels.push_back(entry);
    record_["channels"] = std::move(channels);
    Log::Info("Notification channel registered: " + entry.dump());
    Save();
}

int NotificationStandIn::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    auto& scheduled = record_["scheduled"];
    // Counts on from earlier runs, since loaded entries are included: with two in the file the
    // next id is 3, while scheduledCount_ becomes 1.
    const int id = static_cast<int>(scheduled.size()) + 1;
    const auto now = std::chrono::system_clock::now();
    nlohmann::json entry = {{"id", id},
                            {"channel", channelId},
                            {"title", notification.title},
                            {"text", notification.text},
                            {"smallIcon", notification.smallIcon},
                            {"largeIcon", notification.largeIcon},
                            {"fireTime", LocalTimeText(notification.fireTime)},
                            {"fireTimeUnix", UnixSeconds(notification.fireTime)},
                            {"scheduledAtUnix", UnixSeconds(now)}};
    scheduled.push_back(entry);
    ++scheduledCount_;
    Log::Info("Notification scheduled: " + entry.dump());
    Save();
    return id;
}

void NotificationStandIn::Save() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string error;
    const auto side = std::filesystem::path(file_).concat(".new");
    // The || stops at a failed write, so Replace does not put an incomplete side file over the
    // last record.
    if (!DurableFile::WriteSynced(side, record_.dump(2), error) || !DurableFile::Replace(side, file_, error))
        Log::Error("Notifications: could not write " + file_.string() + ": " + error);
}

}  // namespace cv
