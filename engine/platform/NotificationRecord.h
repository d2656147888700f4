#pragma once
#include <chrono>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "LocalNotification.h"
#include "NotificationChannel.h"

namespace cv {

/// What the desktop's notification stand-in keeps between launches: the registered channels and the
/// reminders still to come, as {"channels": [...], "scheduled": [...]}. The file may have been edited
/// or damaged, so it is read field by field: only entries of the expected fields and types are kept,
/// reminders already due are let go (as a phone lets go of shown ones), and the counts are capped,
/// so the text written back always stays far below the size it is read with.
class NotificationRecord {
public:
    /// The largest text read back; what this record writes stays well within it.
    static constexpr std::size_t kMaxTextBytes = std::size_t{1} << 20;
    static constexpr std::size_t kMaxChannels = 8;
    static constexpr std::size_t kMaxReminders = 64;
    /// The longest string of an entry and the longest vibration pattern kept.
    static constexpr std::size_t kMaxFieldBytes = 256;
    static constexpr std::size_t kMaxVibrationSteps = 64;

    using Clock = std::chrono::system_clock;

    /// What reading a stored text found besides the entries kept.
    struct Findings {
        bool damaged = false;  ///< not JSON, or not an object at the top: nothing was kept
        int dropped = 0;       ///< parts of an unexpected shape that were left out
    };

    NotificationRecord();

    /// The record a stored text holds; reminders due before `now` are left out.
    static NotificationRecord Parse(std::string_view text, Clock::time_point now, Findings& findings);

    /// Adds the channel, replacing one with the same id; returns its entry.
    const nlohmann::json& PutChannel(const NotificationChannel& channel);
    /// Adds a reminder scheduled at `now` and lets go of those due before; returns its entry.
    const nlohmann::json& AddReminder(const LocalNotification& notification, const std::string& channelId,
                                      Clock::time_point now);

    const nlohmann::json& Channels() const { return channels_; }
    const nlohmann::json& Reminders() const { return reminders_; }

    /// Compact JSON: its size grows with the entries, never with how they nest.
    std::string ToText() const;

private:
    void DropDue(Clock::time_point now);

    nlohmann::json channels_;
    nlohmann::json reminders_;
};

}  // namespace cv
