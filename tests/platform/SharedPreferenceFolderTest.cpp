#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "LogCapture.h"
#include "support/TempFolder.h"
#include "platform/PreferenceStore.h"

namespace cv {
namespace {

// Two launches of the game on one preference folder (a second window, a crashed launch's relaunch
// racing the first): neither loses the other's saves, and the record never goes backwards.
class SharedPreferenceFolderTest : public ::testing::Test {
protected:
    std::filesystem::path File(std::string_view suffix = "") const {
        return temp_.Path() / (std::string(PreferenceStore::kFileName) + std::string(suffix));
    }
    /// A launch as the game makes one: the record keys only grow.
    static void Launch(PreferenceStore& store, const std::filesystem::path& folder) {
        store.Open(folder);
        store.KeepLargest("MaxSurviveDays");
        store.KeepLargest("IsUpgradeReached1");
    }

    test::TempFolder temp_;
    test::LogCapture log_;
};

TEST_F(SharedPreferenceFolderTest, TheLaterWriterKeepsTheOthersRecordItsNewKeysAndTheValuesItLeftAlone) {
    {
        PreferenceStore setup;
        setup.Open(temp_.Path());
        setup.SetInt("MaxSurviveDays", 2);
        setup.SetInt("GraphicsQuality", 2);
        setup.SetString("Language", "en_US");
    }
    PreferenceStore first;
    PreferenceStore second;
    Launch(first, temp_.Path());
    Launch(second, temp_.Path());
    first.SetInt("MaxSurviveDays", 7);
    first.SetInt("IsUpgradeReached1", 1);
    first.SetInt("GraphicsQuality", 0);
    first.SetInt("IsQTShowen", 1);
    second.SetInt("IsUpgradeReached1", 0);  // rewritten as loaded, as every launch does
    second.SetInt("MaxSurviveDays", 3);     // a shorter game ends later in the second launch
    second.SetString("Language", "de_DE");

    PreferenceStore next;
    next.Open(temp_.Path());
    EXPECT_EQ(next.GetInt("MaxSurviveDays"), 7) << "the larger record wins";
    EXPECT_EQ(next.GetInt("IsUpgradeReached1"), 1) << "an upgrade unlocked in either launch stays unlocked";
    EXPECT_EQ(next.GetInt("IsQTShowen"), 1) << "a key the other launch added is kept";
    EXPECT_EQ(next.GetInt("GraphicsQuality", -1), 0) << "a value the later writer left alone is the other's";
    EXPECT_EQ(next.GetString("Language"), "de_DE") << "a value the later writer changed is its own";
    EXPECT_EQ(second.GetInt("MaxSurviveDays"), 7) << "the later writer's memory holds what it saved";
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(SharedPreferenceFolderTest, WithoutAnotherWriterTheStoresOwnValueStandsEvenWhenSmaller) {
    PreferenceStore store;
    Launch(store, temp_.Path());
    store.SetInt("MaxSurviveDays", 9);
    store.SetInt("MaxSurviveDays", 4);  // the caller passes the maximum; the store does not second-guess it
    PreferenceStore next;
    next.Open(temp_.Path());
    EXPECT_EQ(next.GetInt("MaxSurviveDays"), 4);
}

// Each launch writes its side file under its own name: the shared name an older build used, left
// behind or held by another launch, is not in the way.
TEST_F(SharedPreferenceFolderTest, AnotherLaunchsSideFilesAreNotInTheWay) {
    std::filesystem::create_directories(File(".tmp") / "in-use");
    std::filesystem::create_directories(File(".bak.tmp") / "in-use");
    PreferenceStore store;
    Launch(store, temp_.Path());
    store.SetInt("MaxSurviveDays", 1);
    store.SetInt("MaxSurviveDays", 2);
    EXPECT_EQ(store.WriteCount(), 2u);
    EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
}

// A launch stopped in the middle of a save (a debugger, a suspended terminal) keeps the folder locked
// without ever saving: the other launch waits out its patience, says so once and still saves.
TEST_F(SharedPreferenceFolderTest, ALockHolderThatNeverSavesHoldsTheOtherLaunchOnlyForItsPatience) {
    PreferenceStore store;
    Launch(store, temp_.Path());
    const int stuck = ::open(temp_.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(stuck, 0);
    ASSERT_EQ(::flock(stuck, LOCK_EX | LOCK_NB), 0);
    store.SetInt("MaxSurviveDays", 4);
    ::close(stuck);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors().front().find("without a save"), std::string::npos) << log_.Errors().front();
    PreferenceStore next;
    next.Open(temp_.Path());
    EXPECT_EQ(next.GetInt("MaxSurviveDays"), 4);
}

constexpr int kRounds = 150;

/// One launch's part, run in a child process: waits for the start, then saves kRounds times. Exits 0
/// when every save succeeded and nothing was logged.
[[noreturn]] void RunLaunch(const std::filesystem::path& folder, int startPipe, char name) {
    char go = 0;
    const bool started = ::read(startPipe, &go, 1) == 1;
    test::LogCapture log;
    PreferenceStore store;
    store.Open(folder);
    store.KeepLargest("MaxSurviveDays");
    store.KeepLargest("IsUpgradeReached1");
    if (name == 'B') store.SetInt("IsUpgradeReached1", 1);
    for (int round = 1; round <= kRounds; ++round) {
        // The first launch's record climbs to kRounds; the second's stays low.
        store.SetInt("MaxSurviveDays", name == 'A' ? round : round % 5);
        store.SetInt(std::string("Rounds") + name, round);
    }
    const std::size_t expectedWrites = 2 * kRounds + (name == 'B' ? 1 : 0);
    std::_Exit(started && log.Errors().empty() && store.WriteCount() == expectedWrites ? 0 : 1);
}

TEST_F(SharedPreferenceFolderTest, TwoProcessesSavingAtOnceLoseNothingAndTheLargerRecordWins) {
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::array<pid_t, 2> children{};
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i] = ::fork();
        ASSERT_NE(children[i], -1);
        if (children[i] == 0) {
            ::close(start[1]);
            RunLaunch(temp_.Path(), start[0], i == 0 ? 'A' : 'B');
        }
    }
    ::close(start[0]);
    const char go[2] = {'g', 'g'};
    ASSERT_EQ(::write(start[1], go, 2), 2);  // both start at once
    ::close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed or logged in a launch";
    }

    PreferenceStore next;
    next.Open(temp_.Path());
    EXPECT_EQ(next.GetInt("MaxSurviveDays"), kRounds);
    EXPECT_EQ(next.GetInt("IsUpgradeReached1"), 1);
    EXPECT_EQ(next.GetInt("RoundsA"), kRounds);
    EXPECT_EQ(next.GetInt("RoundsB"), kRounds);
    EXPECT_TRUE(log_.Errors().empty());
    for (const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
        EXPECT_NE(entry.path().extension(), ".tmp") << "no side file is left: " << entry.path();
    }
}

}  // namespace
}  // namespace cv
