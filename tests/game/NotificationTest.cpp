#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Localization/LocalizationManager.h"
#include "System/Notification.h"
#include "core/Random.h"
#include "platform/AdStandInNetwork.h"
#include "platform/DataFolder.h"
#include "platform/NotificationStandIn.h"
#include "scenes/LanguageService.h"
#include "scenes/PlatformServices.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using AndroidIntegrationTools::Notification;
using Clock = std::chrono::system_clock;

// The built data folder is taken only if it holds Languages. Otherwise the path goes two levels up
// from the source test data and into data, so /repo/tests/data leads to /repo/data.
fs::path Data() {
    const fs::path built = CV_TEST_DATA_DIR;
    if (fs::is_directory(built / "Languages")) return built;
    return fs::path(CV_SOURCE_TESTDATA_DIR).parent_path().parent_path() / "data";
}

/// Remembers what the game asked of the device's notifications.
class RecordingNotifications final : public cv::NotificationService {
public:
    void RegisterNotificationChannel(const cv::NotificationChannel& channel) override { channels.push_back(channel); }
    int SendNotification(const cv::LocalNotification& notification, const std::string& channelId) override {
        // The fire time is an absolute time, so the moment of the call is kept beside it; the
        // delay is the difference of the two.
        sent.push_back({notification, channelId, Clock::now()});
        // The count after the push serves as the identifier: the first reminder gets 1, the second
        // 2.
        return static_cast<int>(sent.size());
    }
    struct Sent {
        cv::LocalNotification notification;
        std::string channel;
        Clock::time_point at;
    };
    std::vector<cv::NotificationChannel> channels;
    std::vector<Sent> sent;
};

/// A scene with the language service (in the language given) and the reminder over a recording service.
class NotificationTest : public cv::test::GameTest {
protected:
    NotificationTest() : previousRoot_(cv::DataFolder::Root()) { cv::DataFolder::SetRoot(Data()); }
    ~NotificationTest() override {
        // The objects go first, while the test's data root and the recorder are still in place.
        engine.DestroyAll();
        cv::DataFolder::SetRoot(previousRoot_);
    }

    // The language is stored before the language service is built, so the service finds it when it
    // starts. The recorder is assigned while the build scope is still open, so the component has
    // its service by the time the scope closes.
    Notification& Launch(const char* language = "en_US") {
        store.SetString(Localization::LocalizationManager::LanguageKey, language);
        cv::BuildScope scope(engine);
        scenes::BuildLanguageService(engine);
        auto& notification = engine.CreateObject("Notification").AddComponent<Notification>();
        notification.service = service;
        return notification;
    }

    std::shared_ptr<RecordingNotifications> service = std::make_shared<RecordingNotifications>();

private:
    fs::path previousRoot_;
};

// Every creation registers the channel again, with the same identifier and values; the words a
// player reads in the system's settings come from the language file.
TEST_F(NotificationTest, EachCreationRegistersTheSameChannel) {
    Launch("de_DE");
    Step();
    // Only the scene goes. The recorder belongs to the fixture, so the second launch adds its
    // channel to the first one's and the count comes to two.
    engine.DestroyAll();
    Launch("de_DE");
    Step();

    ASSERT_EQ(service->channels.size(), 2u);
    for (const cv::NotificationChannel& c : service->channels) {
        EXPECT_EQ(c.id, "channel_id");
        EXPECT_EQ(c.name, "Cindervault");
        EXPECT_EQ(c.description, "Allgemeine Benachrichtigungen");
        EXPECT_EQ(c.importance, 4);
        EXPECT_EQ(c.group, "");
        EXPECT_FALSE(c.canBypassDnd);
        EXPECT_FALSE(c.canShowBadge);
        EXPECT_FALSE(c.enableLights);
        EXPECT_FALSE(c.enableVibration);
        EXPECT_TRUE(c.vibrationPattern.empty());
        EXPECT_EQ(c.lockScreenVisibility, cv::NotificationChannel::LockScreenVisibility::Private);
    }
    EXPECT_TRUE(service->sent.empty()) << "creating schedules nothing";
}

struct LeaveCase {
    const char* name;
    void (*leave)(cv::Engine&);
    bool schedules;
};

class NotificationLeaveTest : public NotificationTest, public ::testing::WithParamInterface<LeaveCase> {};

// Each pause and each quit is its own 1-in-6 draw (6000 of them: 1000 expected, a standard deviation
// of 29), a return to the game draws nothing, and every reminder is due 550 to 2599 minutes later.
TEST_P(NotificationLeaveTest, OneLeaveInSixSchedulesAReminderDueNineToFortyThreeHoursLater) {
    // 6000 draws at 1 in 6 have a variance of 6000 * 1/6 * 5/6 = 833, hence the deviation of 29.
    // The limits of 900 and 1100 below lie about 3.4 deviations from the mean.
    constexpr int Leaves = 6000;
    Notification& notification = Launch();
    Step();
    for (int i = 0; i < Leaves; ++i) GetParam().leave(engine);

    const std::size_t reminders = service->sent.size();
    if (!GetParam().schedules) {
        EXPECT_EQ(reminders, 0u);
        return;
    }
    EXPECT_GT(reminders, 900u);
    EXPECT_LT(reminders, 1100u);
    // Start values outside the possible range, so the first reminder replaces both.
    int shortest = 1 << 30, longest = 0;
    for (const auto& s : service->sent) {
        // The cast drops the started minute. A delay of 550 minutes measured a moment late is 549
        // minutes and some seconds and counts as 549, hence the lower limit of 549. The added
        // minute makes up for this at the upper end, and gives 2600 if the clock has not moved.
        const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(s.notification.fireTime - s.at).count();
        shortest = std::min<int>(shortest, static_cast<int>(minutes));
        longest = std::max<int>(longest, static_cast<int>(minutes) + 1);  // the clock moved on a little since
        EXPECT_EQ(s.channel, "channel_id");
    }
    EXPECT_GE(shortest, 549);
    EXPECT_LE(longest, 2600);
    // 550 to 2599 are 2050 possible minutes. Spread evenly, 1000 reminders put about 24 into each
    // stretch of 50, so a draw that uses the whole range hardly misses either end.
    EXPECT_LT(shortest, 600) << "the whole range is drawn";
    EXPECT_GT(longest, 2550) << "the whole range is drawn";
    // The component gives its delay in minutes, so it is multiplied by 60 and compared with the
    // last reminder sent. The one second of tolerance covers the cut to whole seconds.
    const auto last = std::chrono::duration_cast<std::chrono::seconds>(service->sent.back().notification.fireTime -
                                                                      service->sent.back().at);
    EXPECT_NEAR(static_cast<double>(last.count()), notification.TimeForNotification() * 60.0, 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Leaves, NotificationLeaveTest,
    ::testing::Values(LeaveCase{"Pause", [](cv::Engine& e) { e.SendApplicationPause(true); }, true},
                      LeaveCase{"Quit", [](cv::Engine& e) { e.SendApplicationQuit(); }, true},
                      LeaveCase{"Resume", [](cv::Engine& e) { e.SendApplicationPause(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

/// A phone's ad SDK: it draws its own ads, so it has no screen of ours.
class SdkAds final : public cv::AdNetwork {
public:
    void Initialize(std::function<void()> onComplete) override { onComplete(); }
    void LoadInterstitial(const std::string&, const cv::AdRequest&, LoadCallback) override {}
};

// The scene's services take any network and notification service through their interfaces: a phone's
// SDK gets no house ad, and its reminders go to the service it brought.
TEST_F(NotificationTest, AScenesServicesTakeAPhonesOwnNetworkAndNotifications) {
    cv::Random::Seed(5);
    {
        cv::BuildScope scope(engine);
        scenes::BuildPlatformServices(engine, {std::make_shared<SdkAds>(), service});
    }
    Step();
    for (const auto& o : engine.Objects()) EXPECT_NE(o->Name(), "HouseAdScreen");
    for (int i = 0; i < 24; ++i) engine.SendApplicationPause(true), engine.SendApplicationPause(false);
    EXPECT_EQ(service->channels.size(), 1u);
    EXPECT_FALSE(service->sent.empty());
}

// Going to the background and back draws the reminder's chance and delay from its own stream: the
// game's next draws are the ones it would have made without leaving, so a recording replays the same.
TEST_F(NotificationTest, LeavingAndComingBackLeavesTheGamesDrawsAsTheyWere) {
    cv::Random::Seed(5);  // the reminder's stream starts from it: the same leaves schedule in any order
    Launch();
    Step();
    const auto nextDraws = [] {
        std::vector<int> draws;
        for (int i = 0; i < 8; ++i) draws.push_back(cv::Random::Range(0, 1 << 30));
        return draws;
    };
    cv::Random::Seed(5);
    const std::vector<int> stayed = nextDraws();
    cv::Random::Seed(5);
    for (int i = 0; i < 24; ++i) {  // enough leaves that some schedule a reminder
        engine.SendApplicationPause(true);
        engine.SendApplicationPause(false);
    }
    ASSERT_FALSE(service->sent.empty());
    EXPECT_EQ(nextDraws(), stayed);
}

// The delay is drawn from 550 to 2599 minutes, both ends included: 30000 reminders draw each end
// about 15 times, and never a minute beyond them.
TEST_F(NotificationTest, TheDelayIsDrawnFrom550To2599MinutesBothIncluded) {
    Notification& notification = Launch();
    Step();
    int shortest = 1 << 30, longest = 0;
    for (int i = 0; i < 30000; ++i) {
        notification.SendNotification();
        shortest = std::min(shortest, notification.TimeForNotification());
        longest = std::max(longest, notification.TimeForNotification());
    }
    EXPECT_EQ(shortest, 550);
    EXPECT_EQ(longest, 2599);
    const auto last = std::chrono::duration_cast<std::chrono::seconds>(service->sent.back().notification.fireTime -
                                                                      service->sent.back().at);
    EXPECT_NEAR(static_cast<double>(last.count()), notification.TimeForNotification() * 60.0, 1.0);
}

// The reminder's words follow the language of the scene that schedules it; the icons are the
// packaged ones.
TEST_F(NotificationTest, TheReminderSpeaksTheScenesLanguage) {
    Notification& notification = Launch("ru_RU");
    Step();
    // Called directly, without the 1-in-6 draw, so exactly one reminder must follow.
    notification.SendNotification();
    ASSERT_EQ(service->sent.size(), 1u);
    const cv::LocalNotification& sent = service->sent[0].notification;
    const auto& language = *Localization::LocalizationManager::Instance;
    EXPECT_EQ(sent.title, language.GetLocalizedValue("NotificationTitle"));
    EXPECT_EQ(sent.text, language.GetLocalizedValue("NotificationBody"));
    // Both sides above come from the same service, so they would also agree if it had loaded
    // English; this line rules that out.
    EXPECT_NE(sent.title, "Hey survivor!");
    EXPECT_EQ(sent.smallIcon, "icon_1");
    EXPECT_EQ(sent.largeIcon, "icon_0");
}

// The fixed English texts stand in wherever the player's language has none of its own: a language
// file without the reminder's keys, or a scene without a language service. The reminder still goes.
TEST_F(NotificationTest, AReminderWithoutItsTranslationGoesInEnglish) {
    cv::test::TempFolder data;
    cv::test::WriteBytes(data.Path() / "Languages" / "en_US.json",
                         R"({"items":[{"key":"MenuPlay","value":"Spielen"}]})");
    cv::DataFolder::SetRoot(data.Path());
    for (bool withLanguage : {true, false}) {
        SCOPED_TRACE(withLanguage ? "a language without the keys" : "no language service");
        engine.DestroyAll();
        service->channels.clear();
        service->sent.clear();
        Notification* notification = nullptr;
        {
            cv::BuildScope scope(engine);
            if (withLanguage) scenes::BuildLanguageService(engine);
            notification = &engine.CreateObject("Notification").AddComponent<Notification>();
            notification->service = service;
        }
        Step();
        notification->SendNotification();
        ASSERT_EQ(service->channels.size(), 1u);
        EXPECT_EQ(service->channels[0].description, "Generic notifications");
        ASSERT_EQ(service->sent.size(), 1u);
        EXPECT_EQ(service->sent[0].notification.title, "Hey survivor!");
        EXPECT_EQ(service->sent[0].notification.text, "Gotta get ready for the next wave");
    }
}

// With exceptions switched off, a missing or broken file parses to a discarded value instead of
// throwing a parse error here.
nlohmann::json ReadRecord(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// Through the scene's builder and the desktop's service: the channel and each reminder end up in the
// record beside the preferences, which is what a test of the whole game reads.
TEST_F(NotificationTest, TheDesktopRecordsTheChannelAndEachReminderBesideThePreferences) {
    auto record = std::make_shared<cv::NotificationStandIn>(prefsFolder.Path());
    store.SetString(Localization::LocalizationManager::LanguageKey, "en_US");
    {
        cv::BuildScope scope(engine);
        scenes::BuildLanguageService(engine);
        scenes::BuildPlatformServices(engine, {cv::AdStandInNetwork::Create({std::chrono::hours{1}, false, false}), record});
    }
    Step();
    // A fixed seed makes the number of quits repeatable. Two reminders take about 12 quits on
    // average; the cap of 200 ends the loop if none is ever scheduled.
    cv::Random::Seed(1);
    int quits = 0;
    while (record->ScheduledCount() < 2 && quits < 200) {
        engine.SendApplicationQuit();
        ++quits;
    }
    const auto after = Clock::now();

    const nlohmann::json file = ReadRecord(prefsFolder.Path() / cv::NotificationStandIn::kFileName);
    ASSERT_EQ(file["channels"].size(), 1u);
    EXPECT_EQ(file["channels"][0]["id"], "channel_id");
    EXPECT_EQ(file["channels"][0]["description"], "Generic notifications");
    ASSERT_EQ(file["scheduled"].size(), 2u);
    for (const nlohmann::json& r : file["scheduled"]) {
        EXPECT_EQ(r["title"], "Hey survivor!");
        EXPECT_EQ(r["text"], "Gotta get ready for the next wave");
        EXPECT_EQ(r["smallIcon"], "icon_1");
        EXPECT_EQ(r["largeIcon"], "icon_0");
        // Both times are whole seconds, so one second is allowed at each end: 32999 to 155941 for
        // 550 to 2599 minutes.
        const long long delay = r["fireTimeUnix"].get<long long>() - r["scheduledAtUnix"].get<long long>();
        EXPECT_GE(delay, 550 * 60 - 1);
        EXPECT_LE(delay, 2599 * 60 + 1);
        EXPECT_LE(r["scheduledAtUnix"].get<long long>(),
                  std::chrono::duration_cast<std::chrono::seconds>(after.time_since_epoch()).count());
    }
}

}  // namespace
