#pragma once
#include <memory>

#include "core/Behaviour.h"
#include "core/Random.h"
#include "core/RandomStream.h"
#include "platform/NotificationChannel.h"

namespace cv {
class NotificationService;
}

namespace AndroidIntegrationTools {

/// Sometimes leaves a local reminder for a player who sends the game to the background or quits:
/// each pause and each quit is an independent 1-in-6 draw, and a reminder fires 550 to 2599 minutes
/// later, drawn from the reminder's own stream (seeded once from the game's seed), so leaving the
/// game never moves the game's own draws. Reminders are never cancelled. Title, text and channel description are the fixed English
/// texts below unless the player's language has its own (a key of the language files); a language
/// without them, or a scene without a language service, still gets the reminder, in English.
class Notification final : public cv::Behaviour {
public:
    static constexpr const char* ChannelId = "channel_id";
    static constexpr const char* ChannelName = "Cindervault";
    static constexpr const char* SmallIcon = "icon_1";
    static constexpr const char* LargeIcon = "icon_0";
    static constexpr const char* ChannelDescription = "Generic notifications";
    static constexpr const char* Title = "Hey survivor!";
    static constexpr const char* Text = "Gotta get ready for the next wave";
    /// Delay range in minutes, both ends included.
    static constexpr int MinDelayMinutes = 550;
    static constexpr int MaxDelayMinutes = 2599;
    /// One draw in this many schedules a reminder.
    static constexpr int Chance = 6;

    /// The device's local notifications (set in the scene).
    std::shared_ptr<cv::NotificationService> service;

    /// First frame: CreateNotificationChannel().
    void Start() override;
    /// Going to the background: TrySendNotification(); coming back: nothing.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { TrySendNotification(); }

    /// Registers the reminder channel (again at every creation, with the same values).
    void CreateNotificationChannel();
    /// With probability 1/6, SendNotification().
    void TrySendNotification();
    /// Draws the delay and schedules one reminder that long from now.
    void SendNotification();

    /// Minutes of the delay drawn last.
    int TimeForNotification() const { return _timeForNotification; }

private:
    int _timeForNotification = 0;
    cv::RandomStream _draws{cv::Random::SeedInUse()};
};

}  // namespace AndroidIntegrationTools
