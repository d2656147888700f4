/*
 * Registers a channel on the first frame, then on each pause or quit draws whether to schedule a
 * reminder on it. A hit draws again from the same stream for the delay. Texts are looked up at
 * scheduling, so a reminder keeps the language in use then.
 */
#include "System/Notification.h"

#include <chrono>
#include <string>

#include "Localization/LocalizationManager.h"
#include "platform/NotificationService.h"

namespace AndroidIntegrationTools {

namespace {
/// The player's language's text of the key, or the fixed English text.
std::string Localized(const std::string& key, const char* english) {
    const Localization::LocalizationManager* language = Localization::LocalizationManager::Instance.Get();
    // A missing service and a missing key both end as null here, so one test below covers both.
    const std::string* text = language ? language->FindLocalizedValue(key) : nullptr;
    return text ? *text : english;
}
}  // namespace

void Notification::Start() { CreateNotificationChannel(); }

void Notification::OnApplicationPause(bool paused) {
    if (paused) TrySendNotification();
}

void Notification::CreateNotificationChannel() {
    cv::NotificationChannel channel;
    channel.id = ChannelId;
    channel.name = ChannelName;
    channel.description = Localized("NotificationChannelDescription", ChannelDescription);
    channel.importance = cv::NotificationChannel::HighImportance;
    channel.canBypassDnd = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.lockScreenVisibility = cv::NotificationChannel::LockScreenVisibility::Private;
    service->RegisterNotificationChannel(channel);
}

void Notification::TrySendNotification() {
    // Range leaves out its upper bound: Chance + 1 gives 1 to 6, and only 1 sends.
    if (_draws.Range(1, Chance + 1) == 1) SendNotification();
}

void Notification::SendNotification() {
    // The + 1 keeps 2599 itself within reach.
    _timeForNotification = _draws.Range(MinDelayMinutes, MaxDelayMinutes + 1);
    cv::LocalNotification reminder;
    reminder.title = Localized("NotificationTitle", Title);
    reminder.text = Localized("NotificationBody", Text);
    reminder.smallIcon = SmallIcon;
    reminder.largeIcon = LargeIcon;
    reminder.fireTime = std::chrono::system_clock::now() + std::chrono::minutes(_timeForNotification);
    service->SendNotification(reminder, ChannelId);
}

}  // namespace AndroidIntegrationTools
