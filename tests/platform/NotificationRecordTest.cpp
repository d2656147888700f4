#include "platform/NotificationRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace cv {
namespace {

using Json = nlohmann::json;

/// A string of the longest kept length that also grows most when written (each byte is escaped).
std::string LongestText(int tag) {
    std::string text(NotificationRecord::kMaxFieldBytes, '\x01');
    text.replace(0, std::to_string(tag).size(), std::to_string(tag));
    return text;
}

// The caps are what keep the file small: a record full to every cap, of the longest fields that
// write out largest, still fits the size it is read back with, so what one launch writes the next
// one reads.
TEST(NotificationRecordTest, ARecordFullToEveryCapWritesLessThanItReadsBack) {
    constexpr auto kFarthest = std::numeric_limits<std::int64_t>::max();
    Json channels = Json::array();
    for (std::size_t i = 0; i < NotificationRecord::kMaxChannels; ++i) {
        Json channel = {{"importance", std::numeric_limits<int>::min()}, {"canBypassDnd", false},
                        {"canShowBadge", false},                          {"enableLights", false},
                        {"enableVibration", false},                       {"lockScreenVisibility", -1},
                        {"vibrationPattern", Json::array()}};
        for (const char* field : {"id", "name", "description", "group"}) channel[field] = LongestText(static_cast<int>(i));
        for (std::size_t step = 0; step < NotificationRecord::kMaxVibrationSteps; ++step)
            channel["vibrationPattern"].push_back(std::numeric_limits<std::int64_t>::min());
        channels.push_back(channel);
    }
    Json reminders = Json::array();
    for (std::size_t i = 0; i < NotificationRecord::kMaxReminders; ++i) {
        Json reminder = {{"id", std::numeric_limits<int>::max()}, {"fireTimeUnix", kFarthest}, {"scheduledAtUnix", kFarthest}};
        for (const char* field : {"channel", "title", "text", "smallIcon", "largeIcon", "fireTime"})
            reminder[field] = LongestText(static_cast<int>(i));
        reminders.push_back(reminder);
    }
    NotificationRecord::Findings findings;
    const NotificationRecord record = NotificationRecord::Parse(
        Json{{"channels", channels}, {"scheduled", reminders}}.dump(), NotificationRecord::Clock::now(), findings);
    ASSERT_EQ(findings.dropped, 0);
    ASSERT_EQ(record.Channels().size(), NotificationRecord::kMaxChannels);
    ASSERT_EQ(record.Reminders().size(), NotificationRecord::kMaxReminders);
    EXPECT_LT(record.ToText().size(), NotificationRecord::kMaxTextBytes);
}

TEST(NotificationRecordTest, AFieldLongerThanTheCapDropsItsEntry) {
    Json reminder = {{"id", 1}, {"fireTimeUnix", std::numeric_limits<std::int64_t>::max()}, {"scheduledAtUnix", 0}};
    for (const char* field : {"channel", "title", "text", "smallIcon", "largeIcon", "fireTime"}) reminder[field] = "x";
    Json longer = reminder;
    longer["title"] = std::string(NotificationRecord::kMaxFieldBytes + 1, 'x');
    NotificationRecord::Findings findings;
    const NotificationRecord record = NotificationRecord::Parse(
        Json{{"channels", Json::array()}, {"scheduled", {reminder, longer}}}.dump(), NotificationRecord::Clock::now(),
        findings);
    EXPECT_EQ(findings.dropped, 1);
    EXPECT_EQ(record.Reminders().size(), 1u);
}

// A game left running past a reminder's time has seen it shown: the next write lets it go too.
TEST(NotificationRecordTest, AReminderThatFallsDueWhileRunningIsLetGoAtTheNextOne) {
    const auto start = NotificationRecord::Clock::now();
    NotificationRecord record;
    const LocalNotification soon{"Hey survivor!", "Gotta get ready", "icon_1", "icon_0", start + std::chrono::minutes(1)};
    record.AddReminder(soon, "channel_id", start);
    const LocalNotification later{"Hey survivor!", "Gotta get ready", "icon_1", "icon_0", start + std::chrono::hours(10)};
    record.AddReminder(later, "channel_id", start + std::chrono::minutes(2));
    ASSERT_EQ(record.Reminders().size(), 1u);
    EXPECT_EQ(record.Reminders()[0]["text"], "Gotta get ready");
    EXPECT_EQ(record.Reminders()[0]["id"], 1) << "ids go on from the reminders still pending";
}

}  // namespace
}  // namespace cv
