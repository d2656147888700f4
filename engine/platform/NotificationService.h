#pragma once
#include <string>

#include "LocalNotification.h"
#include "NotificationChannel.h"

namespace cv {

/// The device's local notifications: nothing goes over a network. Main thread.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// Registers the channel, replacing one with the same id.
    virtual void RegisterNotificationChannel(const NotificationChannel& channel) = 0;
    /// Schedules the notification on the channel; returns its identifier.
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
};

}  // namespace cv
