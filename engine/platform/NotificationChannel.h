#pragma once
#include <string>
#include <vector>

namespace cv {

/// A channel that local notifications are posted on, as the system's settings list it.
struct NotificationChannel {
    /// How much of a notification the lock screen shows.
    enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };
    /// The system's scale: 2 low, 3 default, 4 high.
    static constexpr int HighImportance = 4;

    std::string id;
    std::string name;
    std::string description;
    int importance = HighImportance;
    std::string group;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<long> vibrationPattern;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

}  // namespace cv
