#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "LogCapture.h"
#include "platform/NotificationStandIn.h"
#include "support/HostileFiles.h"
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

// Every launch registers its channels again; when the file already says so, nothing is written, so
// the file keeps its inode (a write replaces it by renaming a side file over it).
TEST_F(NotificationStandInTest, ALaunchThatRegistersTheSameChannelLeavesTheFileAlone) {
    NotificationStandIn(folder.Path()).RegisterNotificationChannel(Channel("Generic notifications"));
    const auto inodeOf = [&] {
        struct stat info {};
        EXPECT_EQ(::stat(File().c_str(), &info), 0);
        return info.st_ino;
    };
    const auto before = inodeOf();
    NotificationStandIn(folder.Path()).RegisterNotificationChannel(Channel("Generic notifications"));
    EXPECT_EQ(inodeOf(), before) << "the same channel was written again";
    NotificationStandIn(folder.Path()).RegisterNotificationChannel(Channel("Allgemeine Benachrichtigungen"));
    EXPECT_NE(inodeOf(), before) << "a changed channel must be written";
    EXPECT_EQ(ReadRecord(File())["channels"][0]["description"], "Allgemeine Benachrichtigungen");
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

// The record is read at every launch: a pipe in its place hung each one, a huge file was taken in
// whole. Each is refused with one line, and the record starts afresh in a regular file.
TEST_F(NotificationStandInTest, EveryHostileThingInTheRecordsPlaceGetsOneLineAndANewRecord) {
    for (const test::Hostile kind : test::AllHostile()) {
        SCOPED_TRACE(test::HostileName(kind));
        if (!test::MakeHostile(File(), kind, NotificationRecord::kMaxTextBytes + 1)) {
            GTEST_LOG_(INFO) << "cannot make a " << test::HostileName(kind) << " here; case skipped";
            continue;
        }
        test::LogCapture log;
        NotificationStandIn service(folder.Path());
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(test::HostileProblem(kind)), std::string::npos) << log.Errors()[0];
        service.RegisterNotificationChannel(Channel("Generic notifications"));
        if (kind == test::Hostile::Folder) {
            EXPECT_EQ(log.Errors().size(), 2u) << "a folder is never removed to make room: the write says it failed";
            continue;
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File())));
        EXPECT_EQ(ReadRecord(File())["channels"].size(), 1u);
        EXPECT_EQ(log.Errors().size(), 1u);
    }
}

using Json = nlohmann::json;

long long UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Json Reminder(long long fireTimeUnix) {
    return {{"id", 1},           {"channel", "channel_id"},         {"title", "Hey survivor!"},
            {"text", "Gotta get ready for the next wave"},          {"smallIcon", "icon_1"},
            {"largeIcon", "icon_0"}, {"fireTime", "2027-01-01 10:00:00"}, {"fireTimeUnix", fireTimeUnix},
            {"scheduledAtUnix", fireTimeUnix - 600 * 60}};
}

Json Ahead() { return Reminder(UnixNow() + 3600); }

Json With(Json entry, const char* field, Json value) {
    entry[field] = std::move(value);
    return entry;
}

std::string Record(const Json& channels, const Json& scheduled) {
    return Json{{"channels", channels}, {"scheduled", scheduled}}.dump();
}

/// `depth` containers, one inside the other, around `inner`.
std::string Nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

std::string ManyReminders(int count) {
    Json scheduled = Json::array();
    for (int i = 0; i < count; ++i) scheduled.push_back(With(Ahead(), "id", i + 1));
    return Record(Json::array(), scheduled);
}

struct HostileDocument {
    const char* what;
    std::string text;
    std::size_t errorLines;       // on reading it
    std::size_t remindersKept;    // still ahead and well-formed
};

void PrintTo(const HostileDocument& d, std::ostream* os) { *os << d.what; }

const Json kStandardChannel = {{"id", "channel_id"}, {"name", "Cindervault"}, {"description", "Generic notifications"},
                               {"importance", 4},    {"group", ""},           {"canBypassDnd", false},
                               {"canShowBadge", false}, {"enableLights", false}, {"enableVibration", false},
                               {"vibrationPattern", Json::array()}, {"lockScreenVisibility", 0}};

// Every document below is one a hand edit, a damaged disk or a hostile player can leave. The game
// starts on each (its first act is to register the channel) and what it writes back is one compact
// line that holds only the expected fields and the reminders still to come.
class HostileRecordTest : public NotificationStandInTest, public ::testing::WithParamInterface<HostileDocument> {};

TEST_P(HostileRecordTest, TheServiceStartsAndWritesBackOnlyWhatIsExpected) {
    test::WriteBytes(File(), GetParam().text);
    test::LogCapture log;
    NotificationStandIn service(folder.Path());
    EXPECT_EQ(log.Errors().size(), GetParam().errorLines);
    service.RegisterNotificationChannel(Channel("Generic notifications"));

    const std::string written = test::ReadBytes(File());
    EXPECT_EQ(written.find('\n'), std::string::npos) << "compact: one line, no indentation";
    EXPECT_LT(written.size(), 400 + 400 * GetParam().remindersKept);
    const Json record = Json::parse(written);
    EXPECT_EQ(record.size(), 2u);
    ASSERT_EQ(record["channels"].size(), 1u);
    EXPECT_EQ(record["channels"][0].size(), kStandardChannel.size());
    EXPECT_EQ(record["channels"][0]["id"], "channel_id");
    ASSERT_EQ(record["scheduled"].size(), GetParam().remindersKept);
    for (const Json& reminder : record["scheduled"]) {
        EXPECT_EQ(reminder.size(), Ahead().size());
        EXPECT_GT(reminder["fireTimeUnix"].get<long long>(), UnixNow());
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, HostileRecordTest,
    ::testing::Values(
        // 40 KB of nested lists was written back as 800 MB of indentation.
        HostileDocument{"NestedLists", R"({"channels": [)" + Nested("[", "", "]", 20000) + R"(], "scheduled": []})", 1, 0},
        HostileDocument{"NestedObjects",
                        R"({"channels": [], "scheduled": [)" + Nested(R"({"a": )", "1", "}", 20000) + "]}", 1, 0},
        HostileDocument{"NestedInsideAnEntry",
                        Record(Json::array({With(kStandardChannel, "vibrationPattern", Json::parse(Nested("[", "", "]", 500)))}),
                               Json::array({Ahead()})),
                        1, 1},
        // A number as a channel's id made the registration throw at every start.
        HostileDocument{"ChannelIdNotAString",
                        Record(Json::array({With(kStandardChannel, "id", 7), With(kStandardChannel, "id", nullptr)}),
                               Json::array()),
                        1, 0},
        HostileDocument{"WrongTypes",
                        Record(Json::array({With(kStandardChannel, "importance", "high"), "channel_id", 4}),
                               Json::array({With(Ahead(), "fireTimeUnix", "soon"), With(Ahead(), "title", 3),
                                            With(Ahead(), "id", -1), With(Ahead(), "id", 1.5), Json::array(), Ahead()})),
                        1, 1},
        HostileDocument{"MissingFields", Record(Json::array({Json::object()}), Json::array({Json{{"id", 2}}, Ahead()})), 1, 1},
        HostileDocument{"FieldsNotExpected",
                        Record(Json::array({With(kStandardChannel, "extra", Json::array({1, 2}))}),
                               Json::array({With(Ahead(), "payload", std::string(500, 'x'))})),
                        1, 1},
        HostileDocument{"ListsNotExpected",
                        Json{{"channels", Json::array()}, {"scheduled", Json::array({Ahead()})}, {"elsewhere", "x"}}.dump(),
                        1, 1},
        HostileDocument{"ListsOfAnotherType", R"({"channels": {"id": "channel_id"}, "scheduled": "none"})", 1, 0},
        HostileDocument{"NotAnObject", "[1, 2, 3]", 1, 0},
        HostileDocument{"HugeButWellFormed", ManyReminders(3000), 1, NotificationRecord::kMaxReminders},
        // Shown reminders are gone from a phone: those already due are let go without a word.
        HostileDocument{"RemindersInThePast",
                        Record(Json::array({kStandardChannel}),
                               Json::array({Reminder(UnixNow() - 60), Ahead(), Reminder(0), Reminder(-(1LL << 40))})),
                        0, 1}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace cv
