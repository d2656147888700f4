/*
 * Drives NotificationStandIn against a temporary folder and checks its JSON file rather than its
 * internals. Each test builds a service on the folder, registers channels or sends notifications,
 * then parses the file from disk. A second service on the same folder plays the part of a later
 * launch, which shows what is carried over and what starts again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "LogCapture.h"
#include "platform/NotificationStandIn.h"
#include "support/TempFolder.h"

namespace cv {
namespace {

// Parses with exceptions turned off, so a missing or malformed file gives a discarded JSON value
// here instead of a throw from the parser.
nlohmann::json ReadRecord(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// Id and name are fixed, so two calls differ only in description and count as the same channel
// registered again.
NotificationChannel Channel(const char* description) {
    NotificationChannel channel;
    channel.id = "channel_id";
    channel.name = "Cindervault";
    channel.description = description;
    return channel;
}

class NotificationStandInTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    std::filesystem::path File() const { return folder.Path() / NotificationStandIn::kFileName; }
};

// A channel registered again with the same id replaces the earlier one instead of adding a second.
TEST_F(NotificationStandInTest, TheFileKeepsOneEntryPerChannelWithItsLatestValues) {
    NotificationStandIn service(folder.Path());
    service.RegisterNotificationChannel(Channel("Generic notifications"));
    service.RegisterNotificationChannel(Channel("Allgemeine Benachrichtigungen"));

    const nlohmann::json record = ReadRecord(File());
    ASSERT_EQ(record["channels"].size(), 1u);
    const nlohmann::json& channel = record["channels"][0];
    EXPECT_EQ(channel["id"], "channel_id");
    EXPECT_EQ(channel["name"], "Cindervault");
    EXPECT_EQ(channel["description"], "Allgemeine Benachrichtigungen");
    EXPECT_EQ(channel["importance"], 4);
    EXPECT_EQ(channel["lockScreenVisibility"], 0);
    EXPECT_FALSE(channel["enableVibration"].get<bool>());
}

// What a phone shows later is written down at once, and a later launch keeps it: pending reminders
// are never dropped by the game.
TEST_F(NotificationStandInTest, EachScheduledNotificationIsRecordedAndOutlivesTheLaunch) {
    const auto fire = std::chrono::system_clock::now() + std::chrono::minutes(600);
    LocalNotification reminder{"Hey survivor!", "Gotta get ready for the next wave", "icon_1", "icon_0", fire};
    {
        // The inner scope ends the first service before the second one reads the folder.
        NotificationStandIn first(folder.Path());
        EXPECT_EQ(first.SendNotification(reminder, "channel_id"), 1);
        EXPECT_EQ(first.ScheduledCount(), 1);
    }
    NotificationStandIn second(folder.Path());
    // The returned number continues from the file, 1 and then 2, while ScheduledCount starts again
    // with each service.
    EXPECT_EQ(second.SendNotification(reminder, "channel_id"), 2);
    EXPECT_EQ(second.ScheduledCount(), 1) << "counts this launch only";

    const nlohmann::json record = ReadRecord(File());
    ASSERT_EQ(record["scheduled"].size(), 2u);
    const nlohmann::json& entry = record["scheduled"][0];
    EXPECT_EQ(entry["channel"], "channel_id");
    EXPECT_EQ(entry["title"], "Hey survivor!");
    EXPECT_EQ(entry["text"], "Gotta get ready for the next wave");
    EXPECT_EQ(entry["smallIcon"], "icon_1");
    EXPECT_EQ(entry["largeIcon"], "icon_0");
    // The file holds whole seconds, so the fraction of `fire` is cut off before comparing.
    EXPECT_EQ(entry["fireTimeUnix"].get<long long>(),
              std::chrono::duration_cast<std::chrono::seconds>(fire.time_since_epoch()).count());
}

TEST_F(NotificationStandInTest, ADamagedRecordIsStartedAfreshWithALogLine) {
    // The broken JSON must be in place, and the log capture alive, before the service is built,
    // because the constructor reads the file and reports it.
    test::WriteBytes(File(), "{\"channels\": [");
    test::LogCapture log;
    NotificationStandIn service(folder.Path());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("damaged"), std::string::npos);
    service.RegisterNotificationChannel(Channel("Generic notifications"));
    EXPECT_EQ(ReadRecord(File())["channels"].size(), 1u);
}

}  // namespace
}  // namespace cv
