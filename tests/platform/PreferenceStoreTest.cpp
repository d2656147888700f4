/*
 * Exercises a PreferenceStore through the disk: values are set, a second store is opened on the
 * same folder, and the tests check what it reads, what was logged and which files lie beside the
 * main one. Reopen stands for a new launch, and a damaged, newer or blocked file is put in place
 * by hand before the open or write under test. Errors are checked along with values, because a
 * load problem should be told once and an ordinary run should stay silent. The last two tests
 * cover a process killed right after a set and the order in which the default folder is chosen.
 */
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "platform/DurableFile.h"
#include "support/TempFolder.h"

namespace cv {
namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path Folder() const { return temp_.Path() / "prefs"; }
    std::filesystem::path File(std::string_view suffix = "") const {
        return Folder() / (std::string(PreferenceStore::kFileName) + std::string(suffix));
    }
    // Assigning to store_ destroys the previous store before the new one opens the folder, so
    // values can only come back through the files. A reference from an earlier call dangles from
    // then on.
    PreferenceStore& Reopen() {
        store_ = std::make_unique<PreferenceStore>();
        EXPECT_TRUE(store_->Open(Folder()));
        return *store_;
    }

    // Members are destroyed in reverse order, so the store goes first, while the log capture and
    // the folder still exist.
    test::TempFolder temp_;
    test::LogCapture log_;
    std::unique_ptr<PreferenceStore> store_;
};

TEST_F(PreferenceStoreTest, FirstLaunchGivesDefaultsQuietlyAndWritesNothing) {
    PreferenceStore& store = Reopen();
    EXPECT_TRUE(std::filesystem::is_directory(Folder()));
    EXPECT_EQ(store.FilePath(), File());
    EXPECT_FALSE(store.HasKey("MaxSurviveDays"));
    EXPECT_EQ(store.GetInt("MaxSurviveDays"), 0);
    EXPECT_EQ(store.GetInt("GraphicsQuality", 2), 2);
    EXPECT_EQ(store.GetString("Language", "en_US"), "en_US");
    EXPECT_EQ(store.WriteCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(PreferenceStoreTest, ValuesSurviveReopenAndEverySetWrites) {
    PreferenceStore& first = Reopen();
    first.SetInt("Max", INT_MAX);
    first.SetInt("Min", INT_MIN);
    first.SetInt("Zero", 0);
    first.SetString("Language", "ru_RU");
    first.SetString("Greeting", "Привет, 世界 \"quoted\"\n");
    first.SetString("Empty", "");
    EXPECT_EQ(first.WriteCount(), 6u);

    PreferenceStore& second = Reopen();
    EXPECT_EQ(second.GetInt("Max"), INT_MAX);
    EXPECT_EQ(second.GetInt("Min"), INT_MIN);
    // GetInt gives 0 for an absent key too, so only HasKey can tell a stored zero from a lost one.
    EXPECT_TRUE(second.HasKey("Zero"));
    EXPECT_EQ(second.GetString("Language"), "ru_RU");
    EXPECT_EQ(second.GetString("Greeting"), "Привет, 世界 \"quoted\"\n");
    EXPECT_TRUE(second.HasKey("Empty"));
    // The non-empty default shows that a stored empty string counts as a value and not as absent.
    EXPECT_EQ(second.GetString("Empty", "def"), "");
    EXPECT_EQ(second.WriteCount(), 0u);
    EXPECT_TRUE(log_.Errors().empty());
}

// A launch sets many values while its scene builds; held, they reach the file in one write, and a
// hold that only set the values the file has writes nothing.
TEST_F(PreferenceStoreTest, HeldWritesGoOutAsOneAndOnlyWhenSomethingChanged) {
    // The file starts with Days at 3, and the end of the loop puts 3 back, so each case is
    // measured against the same stored value.
    Reopen().SetInt("Days", 3);
    struct Case {
        const char* name;
        int days;
        const char* language;
        std::size_t writes;
    };
    for (const Case& c : {Case{"the stored values again", 3, "", 0}, Case{"one changed value", 4, "", 1},
                          Case{"two changed values", 5, "de_DE", 1}}) {
        PreferenceStore& store = Reopen();
        store.HoldWrites();
        store.SetInt("Days", c.days);
        // An empty language in the table means the case leaves that key alone.
        if (*c.language) store.SetString("Language", c.language);
        EXPECT_EQ(store.WriteCount(), 0u) << c.name << ": written while held";
        store.WriteHeld();
        EXPECT_EQ(store.WriteCount(), c.writes) << c.name;
        // Days plus 10 differs from what was just held (13, 14 or 15), so this set has something
        // to write and must go out at once. The count becomes 1 in the first case and 2 in the
        // others.
        store.SetInt("Days", c.days + 10);
        EXPECT_EQ(store.WriteCount(), c.writes + 1) << c.name << ": the hold ended";
        EXPECT_EQ(Reopen().GetInt("Days"), c.days + 10) << c.name;
        if (*c.language) {
            // The Reopen above destroyed the object behind `store`, so the check has to go through
            // store_.
            EXPECT_EQ(store_->GetString("Language"), c.language) << c.name;
        }
        Reopen().SetInt("Days", 3);
    }
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(PreferenceStoreTest, KeyHoldsOneKindAndTheLastSetDecidesIt) {
    PreferenceStore& store = Reopen();
    store.SetString("Key", "text");
    store.SetInt("Key", 3);
    EXPECT_EQ(store.GetInt("Key", -1), 3);
    // The integer is not turned into text: asking for the other kind gives the caller's default,
    // as for an absent key.
    EXPECT_EQ(store.GetString("Key", "def"), "def");

    store.SetString("Other", "x");
    EXPECT_EQ(store.GetInt("Other", -1), -1);

    // Parsed documents are compared instead of bytes, so spacing and key order may change. "Key"
    // must be gone from "strings", or a later load would find it under both kinds.
    const auto saved = nlohmann::json::parse(test::ReadBytes(File()));
    EXPECT_EQ(saved, nlohmann::json::parse(R"({"format": 1, "ints": {"Key": 3}, "strings": {"Other": "x"}})"));
    EXPECT_EQ(Reopen().GetString("Key", "def"), "def");
}

TEST_F(PreferenceStoreTest, EachWriteKeepsThePreviousFileAsBackup) {
    PreferenceStore& store = Reopen();
    store.SetInt("Days", 1);
    // The first write has no earlier file to keep, so a backup appears only with the second one.
    EXPECT_FALSE(std::filesystem::exists(File(".bak")));
    const std::string afterFirst = test::ReadBytes(File());
    store.SetInt("Days", 2);
    EXPECT_EQ(test::ReadBytes(File(".bak")), afterFirst);
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        // extension() returns just the part after the last dot, so a side file is caught whatever
        // its full name is.
        EXPECT_NE(entry.path().extension(), ".tmp") << "no side file is left: " << entry.path();
    }
}

TEST_F(PreferenceStoreTest, InvalidUtf8IsSavedAsValidJson) {
    PreferenceStore& store = Reopen();
    // The byte 0xff occurs nowhere in valid UTF-8, and nlohmann's dump throws on it by default.
    // The space after it also ends the hex escape, which would otherwise take in the "b".
    store.SetString("Name", "bad \xff byte");
    store.SetInt("After", 1);
    PreferenceStore& reopened = Reopen();
    EXPECT_TRUE(reopened.HasKey("Name"));
    // One bad string must not cost the other values. What the bad byte turns into is left open
    // here.
    EXPECT_EQ(reopened.GetInt("After"), 1);
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(PreferenceStoreTest, ValuesOfTheWrongTypeAreSkippedWithOneLogLine) {
    std::filesystem::create_directories(Folder());
    // Six values are skipped: Text, Real, Huge (above INT_MAX) and Null among the integers, Number
    // among the strings, and the string "Good", whose key the integer 5 already holds. The loop
    // below leaves out "Good" because that key does exist.
    test::WriteBytes(File(), R"({"format": 1,
        "ints": {"Good": 5, "Text": "5", "Real": 1.5, "Huge": 99999999999, "Null": null, "Neg": -7},
        "strings": {"Name": "ok", "Number": 5, "Good": "clash"}})");
    PreferenceStore& store = Reopen();
    EXPECT_EQ(store.GetInt("Good"), 5);
    EXPECT_EQ(store.GetInt("Neg"), -7);
    EXPECT_EQ(store.GetString("Name"), "ok");
    for (const char* skipped : {"Text", "Real", "Huge", "Null", "Number"}) {
        EXPECT_FALSE(store.HasKey(skipped)) << skipped;
    }
    // An ASSERT, because the next line indexes the first entry.
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find("skipped 6 values"), std::string::npos) << log_.Errors()[0];
}

TEST_F(PreferenceStoreTest, NewerFormatReadsEmptyAndIsKeptAsideBeforeTheFirstWrite) {
    std::filesystem::create_directories(Folder());
    const std::string newer = R"({"format": 2, "ints": {"Days": 9}, "strings": {}, "extra": true})";
    test::WriteBytes(File(), newer);
    PreferenceStore& store = Reopen();
    EXPECT_FALSE(store.HasKey("Days"));
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find("format 2"), std::string::npos) << log_.Errors()[0];
    EXPECT_EQ(test::ReadBytes(File()), newer);

    store.SetInt("Days", 1);
    // The second write would make the file it replaces the backup. By then that is this build's
    // own file, as the newer one went to .newer at the first write.
    store.SetInt("Days", 2);
    EXPECT_EQ(test::ReadBytes(File(".newer")), newer);
    EXPECT_NE(test::ReadBytes(File(".bak")), newer);
    EXPECT_EQ(Reopen().GetInt("Days"), 2);
}

// One flipped digit turns the format number newer: the launch must still start from the backup of this
// build's format, and that backup must outlast the launch's writes.
TEST_F(PreferenceStoreTest, NewerFormatBesideABackupOfThisFormatLoadsTheBackupAndKeepsIt) {
    PreferenceStore& first = Reopen();
    first.SetInt("MaxSurviveDays", 5);
    first.SetInt("IsUpgradeReached1", 1);
    first.SetString("Language", "de_DE");
    first.SetInt("Saves", 1);  // the backup now holds the three values too
    const std::string backup = test::ReadBytes(File(".bak"));
    std::string flipped = test::ReadBytes(File());
    // The replaced text is 11 characters long, and the search relies on the writer putting one
    // space after the colon.
    flipped.replace(flipped.find("\"format\": 1"), 11, "\"format\": 7");
    test::WriteBytes(File(), flipped);
    // Only messages from the coming launch should be counted.
    log_.Clear();

    PreferenceStore& store = Reopen();
    EXPECT_EQ(store.GetInt("IsUpgradeReached1"), 1);
    EXPECT_EQ(store.GetString("Language"), "de_DE");
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find("format 7"), std::string::npos) << log_.Errors()[0];
    EXPECT_NE(log_.Errors()[0].find("using the backup"), std::string::npos) << log_.Errors()[0];
    // Several writes, since an ordinary second write would already push the good backup out.
    store.SetInt("IsUpgradeReached0", 0);
    store.SetInt("IsUpgradeReached2", 0);
    store.SetInt("MaxSurviveDays", 6);
    EXPECT_EQ(test::ReadBytes(File(".newer")), flipped);
    EXPECT_EQ(test::ReadBytes(File(".bak")), backup) << "the backup of this format is not replaced in this launch";

    PreferenceStore& next = Reopen();
    // The 6 comes from the main file, as the backup still says 5. The two values below were
    // carried from the backup into that file.
    EXPECT_EQ(next.GetInt("MaxSurviveDays"), 6);
    EXPECT_EQ(next.GetInt("IsUpgradeReached1"), 1);
    EXPECT_EQ(next.GetString("Language"), "de_DE");
}

TEST_F(PreferenceStoreTest, NewerFormatBesideANewerBackupStartsEmptyAndKeepsBoth) {
    std::filesystem::create_directories(Folder());
    const std::string newer = R"({"format": 2, "ints": {"Days": 9}, "strings": {}})";
    const std::string newerBackup = R"({"format": 2, "ints": {"Days": 8}, "strings": {}})";
    test::WriteBytes(File(), newer);
    test::WriteBytes(File(".bak"), newerBackup);
    PreferenceStore& store = Reopen();
    EXPECT_FALSE(store.HasKey("Days"));
    store.SetInt("Days", 1);
    store.SetInt("Days", 2);
    EXPECT_EQ(test::ReadBytes(File(".newer")), newer);
    EXPECT_EQ(test::ReadBytes(File(".bak")), newerBackup);
    Reopen().SetInt("Days", 3);  // the next launch replaces the backup, keeping the newer one aside first
    // The main file took the .newer name, while a replaced backup goes to .damaged even when its
    // only trouble is a newer format.
    EXPECT_EQ(test::ReadBytes(File(".damaged")), newerBackup);
    EXPECT_EQ(Reopen().GetInt("Days"), 3);
}

struct WriteObstacle {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*place)(const std::filesystem::path& tmpFile);
    const char* cause;  ///< the system's words for the failure, which the log line must give
};

class PreferenceWriteFailureTest : public PreferenceStoreTest,
                                   public ::testing::WithParamInterface<WriteObstacle> {};

TEST_P(PreferenceWriteFailureTest, FailedWriteLogsKeepsTheValueInMemoryAndLeavesTheFile) {
    PreferenceStore& store = Reopen();
    // One write has to succeed first, so that there is a good file the failed write could spoil.
    store.SetInt("Days", 1);
    const std::string saved = test::ReadBytes(File());
    GetParam().place(DurableFile::SideFile(File()));
    log_.Clear();

    store.SetInt("Days", 2);
    EXPECT_EQ(store.GetInt("Days"), 2);
    // Only writes that reached the file are counted, so the failed one leaves the count at 1.
    EXPECT_EQ(store.WriteCount(), 1u);
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find(GetParam().cause), std::string::npos) << log_.Errors()[0];
    EXPECT_EQ(test::ReadBytes(File()), saved);
}

// The two obstacles fail at different steps: a folder cannot be opened for writing, while
// /dev/full opens normally and refuses the data. Case names become part of the test names, so they
// may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Obstacles, PreferenceWriteFailureTest,
    ::testing::Values(
        WriteObstacle{"SideFileCannotBeCreated",
                      [](const std::filesystem::path& tmp) {
                          // The inner folder keeps the obstacle from being cleared by a plain
                          // remove, which works only on an empty folder.
                          std::filesystem::create_directories(tmp / "occupied");
                      },
                      "Is a directory"},
        WriteObstacle{"DiskFull",
                      [](const std::filesystem::path& tmp) { std::filesystem::create_symlink("/dev/full", tmp); },
                      "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, FolderThatCannotBeCreatedLeavesAWorkingInMemoryStore) {
    // A path below a regular file cannot be created even by root, which permission bits would not
    // ensure.
    test::WriteBytes(temp_.Path() / "plain-file", "x");
    PreferenceStore store;
    EXPECT_FALSE(store.Open(temp_.Path() / "plain-file" / "prefs"));
    EXPECT_FALSE(log_.Errors().empty());
    store.SetString("Language", "de_DE");
    EXPECT_EQ(store.GetString("Language"), "de_DE");
}

TEST_F(PreferenceStoreTest, ValueSetJustBeforeTheProcessIsKilledIsThereAfterReopen) {
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child must never return into the test runner. SIGKILL runs no destructors or exit
    // handlers, so the values survive only if each set had handed them to the system before
    // returning.
    if (child == 0) {
        PreferenceStore store;
        store.Open(Folder());
        store.SetInt("MaxSurviveDays", 12);
        store.SetString("Language", "tr_TR");
        ::raise(SIGKILL);
        ::_exit(0);  // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // WTERMSIG means something only when a signal ended the child, hence the ASSERT before it.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    PreferenceStore& store = Reopen();
    EXPECT_EQ(store.GetInt("MaxSurviveDays"), 12);
    EXPECT_EQ(store.GetString("Language"), "tr_TR");
    EXPECT_TRUE(log_.Errors().empty());
}

TEST(PreferenceStoreDefaultFolder, OverrideThenEnvironmentThenPerUserFolder) {
    test::TempFolder home;  // SDL creates the per-user folder; keep it out of the real home
    ::setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    ::setenv("CINDERVAULT_PREFS_DIR", "/tmp/from-env", 1);
    // The variable is set here as well, which shows that the argument wins over it.
    EXPECT_EQ(PreferenceStore::DefaultFolder(std::filesystem::path("/tmp/given")), "/tmp/given");
    EXPECT_EQ(PreferenceStore::DefaultFolder(std::nullopt), "/tmp/from-env");
    ::unsetenv("CINDERVAULT_PREFS_DIR");
    // The empty last part gives the expected path a trailing slash, as SDL returns it; path
    // comparison treats "a/b" and "a/b/" as different.
    EXPECT_EQ(PreferenceStore::DefaultFolder(std::nullopt), home.Path() / "Cindervault" / "Cindervault" / "");
    ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace cv
