/*
 * Checks an ad network that answers load requests and reports ad events from a thread of its own.
 * The fixture creates it without a delay and with a stub screen, and its Load helper turns the
 * asynchronous answer into a plain return value by waiting until the network is idle. Tests that
 * trigger an event later must wait in the same way before they read what a callback wrote. The
 * last group needs no network: it sets environment variables and compares the settings read from
 * them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "LogCapture.h"
#include "platform/AdStandInNetwork.h"

namespace cv {
namespace {

/// A screen that opens at once and lets the test close it.
class StubPresenter final : public AdPresenter {
public:
    // Only keeps the callback, so an ad stays open until the test calls close itself, from the
    // test's thread.
    void Present(std::function<void()> onClosed) override {
        ++presented;
        close = std::move(onClosed);
    }
    int presented = 0;
    std::function<void()> close;
};

// Holds what one load callback received, and the thread it ran on. Tests expect either an ad or an
// error, never both.
struct Answer {
    std::shared_ptr<AdInterstitial> ad;
    std::optional<AdError> error;
    std::thread::id thread;
};

class AdStandInNetworkTest : public ::testing::Test {
protected:
    std::shared_ptr<AdStandInNetwork> Network(bool failLoad = false, bool failShow = false) {
        auto network = AdStandInNetwork::Create({std::chrono::milliseconds{0}, failLoad, failShow});
        // The network gets a plain pointer to a fixture member. Each test holds its network in a
        // local variable, which goes out of scope before the fixture does.
        network->SetPresenter(&presenter);
        return network;
    }
    /// Loads one ad and waits for the answer.
    Answer Load(AdStandInNetwork& network, const std::string& unit = "unit") {
        Answer answer;
        AdRequest request;
        request.AddKeyword("mining");
        network.LoadInterstitial(unit, request, [&](std::shared_ptr<AdInterstitial> ad, std::optional<AdError> error) {
            answer = {std::move(ad), std::move(error), std::this_thread::get_id()};
        });
        // Must come before the return: the callback writes through a reference to the local answer
        // from another thread, and without the wait it could write after this frame is gone.
        network.WaitUntilIdle();
        return answer;
    }

    StubPresenter presenter;
};

// Like a real network, the stand-in answers from a thread of its own, never the caller's.
TEST_F(AdStandInNetworkTest, AnswersComeFromTheNetworksOwnThread) {
    auto network = Network();
    std::thread::id initializedOn;
    // There is no wait here, because the one inside Load covers this callback too before its
    // thread is compared.
    network->Initialize([&] { initializedOn = std::this_thread::get_id(); });
    const Answer answer = Load(*network);

    EXPECT_EQ(initializedOn, network->CallbackThread());
    EXPECT_EQ(answer.thread, network->CallbackThread());
    EXPECT_NE(answer.thread, std::this_thread::get_id());
    ASSERT_TRUE(answer.ad);
    EXPECT_FALSE(answer.error);
    // The keyword comes from the request built in Load, so finding it here shows that the request
    // reached the ad.
    EXPECT_NE(answer.ad->ResponseInfo().find("\"Keywords\":[\"mining\"]"), std::string::npos) << answer.ad->ResponseInfo();
}

TEST_F(AdStandInNetworkTest, AFailingLoadAnswersWithNoAdAndANoFillError) {
    auto network = Network(/*failLoad=*/true);
    const Answer answer = Load(*network);
    EXPECT_FALSE(answer.ad);
    ASSERT_TRUE(answer.error);
    EXPECT_EQ(answer.error->ToString(), "Code: 3, Message: No fill.");
}

// An ad opens on the presenter once; the player's close comes back as the closed event from the
// network's thread.
TEST_F(AdStandInNetworkTest, AnAdShowsOnceAndReportsItsCloseFromTheNetworksThread) {
    auto network = Network();
    const Answer answer = Load(*network);
    ASSERT_TRUE(answer.ad);
    std::thread::id closedOn;
    answer.ad->SetOnAdFullScreenContentClosed([&] { closedOn = std::this_thread::get_id(); });

    ASSERT_TRUE(answer.ad->CanShowAd());
    answer.ad->Show();
    EXPECT_EQ(presenter.presented, 1);
    // The ad is spent as soon as it is shown, not only when it is closed.
    EXPECT_FALSE(answer.ad->CanShowAd());
    answer.ad->Show();
    EXPECT_EQ(presenter.presented, 1) << "a spent ad does not open again";

    presenter.close();
    // The close was called on this thread but the event is raised on the network's, so reading
    // closedOn needs the wait.
    network->WaitUntilIdle();
    EXPECT_EQ(closedOn, network->CallbackThread());
}

// Two reasons for an ad that loads well and still does not open: the setting asks for a failure,
// or there is no presenter.
struct OpenFailureCase {
    const char* name;
    bool failShow;
    bool withScreen;
    const char* error;
};

class AdStandInOpenFailureTest : public AdStandInNetworkTest, public ::testing::WithParamInterface<OpenFailureCase> {};

TEST_P(AdStandInOpenFailureTest, AnAdThatCannotOpenReportsItFromTheNetworksThread) {
    auto network = Network(false, GetParam().failShow);
    // Takes back the presenter that the Network helper has just set.
    if (!GetParam().withScreen) network->SetPresenter(nullptr);
    const Answer answer = Load(*network);
    ASSERT_TRUE(answer.ad);
    std::optional<AdError> failure;
    std::thread::id failedOn;
    // Set before Show, since the failure is reported as a consequence of that call.
    answer.ad->SetOnAdFullScreenContentFailed([&](const AdError& error) {
        failure = error;
        failedOn = std::this_thread::get_id();
    });
    answer.ad->Show();
    network->WaitUntilIdle();
    // Holds in the "Setting" case too, where a screen exists: the failure is decided before the
    // presenter is asked.
    EXPECT_EQ(presenter.presented, 0);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->ToString(), GetParam().error);
    EXPECT_EQ(failedOn, network->CallbackThread());
}

INSTANTIATE_TEST_SUITE_P(Cases, AdStandInOpenFailureTest,
                         ::testing::Values(OpenFailureCase{"Setting", true, true, "Code: 1, Message: The ad could not be opened."},
                                           OpenFailureCase{"NoScreen", false, false, "Code: 1, Message: No screen to open on."}),
                         [](const auto& info) { return std::string(info.param.name); });

// A destroyed ad cannot be shown and tells nobody anything any more.
TEST_F(AdStandInNetworkTest, ADestroyedAdNeitherShowsNorRaisesEvents) {
    auto network = Network();
    const Answer answer = Load(*network);
    ASSERT_TRUE(answer.ad);
    int events = 0;
    answer.ad->SetOnAdFullScreenContentClosed([&] { ++events; });
    answer.ad->Show();
    answer.ad->Destroy();
    EXPECT_FALSE(answer.ad->CanShowAd());
    // The presenter still holds the callback of the destroyed ad, so calling it must work and yet
    // raise nothing.
    presenter.close();
    // Gives an event queued by mistake the time to arrive; without the wait, a count of 0 would
    // prove little.
    network->WaitUntilIdle();
    EXPECT_EQ(events, 0);
}

// Shutting the network down drops answers not yet given instead of calling into a closing game.
TEST_F(AdStandInNetworkTest, AnswersNotYetGivenAreDroppedWhenTheNetworkGoes) {
    int answers = 0;
    {
        // A delay of one minute keeps the answer outstanding when the network leaves this block.
        // The counter lives outside the block, so it can be checked afterwards.
        auto network = AdStandInNetwork::Create({std::chrono::milliseconds{60000}, false, false});
        network->LoadInterstitial("unit", {}, [&](auto, auto) { ++answers; });
    }
    EXPECT_EQ(answers, 0);
}

// The first strings are the input, the rest is what the settings must hold after reading them.
struct EnvironmentCase {
    const char* name;
    const char* fail;   // CINDERVAULT_AD_FAIL, nullptr: unset
    const char* delay;  // CINDERVAULT_AD_DELAY_MS, nullptr: unset
    bool failLoad;
    bool failShow;
    long delayMs;
    bool logsError;
};

class AdStandInSettingsTest : public ::testing::TestWithParam<EnvironmentCase> {
protected:
    // A null value removes the variable, so one inherited from the surrounding shell cannot change
    // the "Unset" case.
    static void Set(const char* name, const char* value) {
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    // The environment belongs to the whole process, so both variables are removed even after a
    // failed check, or later tests would read them.
    ~AdStandInSettingsTest() override {
        unsetenv("CINDERVAULT_AD_FAIL");
        unsetenv("CINDERVAULT_AD_DELAY_MS");
    }
};

TEST_P(AdStandInSettingsTest, TheEnvironmentChoosesFailuresAndTheDelay) {
    const EnvironmentCase& c = GetParam();
    Set("CINDERVAULT_AD_FAIL", c.fail);
    Set("CINDERVAULT_AD_DELAY_MS", c.delay);
    // Has to exist before the settings are read, as the errors are logged during that call.
    test::LogCapture log;
    const AdStandInNetwork::Settings settings = AdStandInNetwork::Settings::FromEnvironment();
    EXPECT_EQ(settings.failLoad, c.failLoad);
    EXPECT_EQ(settings.failShow, c.failShow);
    EXPECT_EQ(settings.loadDelay.count(), c.delayMs);
    EXPECT_EQ(!log.Errors().empty(), c.logsError);
}

// A bad value falls back to the default and logs an error: 600000 gives 1500 and is not cut down
// to some maximum. A delay of "0" is valid and must not be taken for a missing one.
INSTANTIATE_TEST_SUITE_P(Cases, AdStandInSettingsTest,
                         ::testing::Values(EnvironmentCase{"Unset", nullptr, nullptr, false, false, 1500, false},
                                           EnvironmentCase{"FailLoad", "load", nullptr, true, false, 1500, false},
                                           EnvironmentCase{"FailShow", "show", "0", false, true, 0, false},
                                           EnvironmentCase{"Delay", nullptr, "250", false, false, 250, false},
                                           EnvironmentCase{"UnknownFailure", "sometimes", nullptr, false, false, 1500, true},
                                           EnvironmentCase{"DelayNotANumber", nullptr, "soon", false, false, 1500, true},
                                           EnvironmentCase{"DelayTooLong", nullptr, "600000", false, false, 1500, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cv
