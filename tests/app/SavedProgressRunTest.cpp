/*
 * Launches the game headless for three frames on a prepared preference folder and checks what the
 * launch leaves there. Each FolderCase is written into a temporary folder, RunGame runs the game
 * to its end, and only then is the folder read back: the preserved file byte for byte, the values
 * through a fresh PreferenceStore. A separate test does the same for stored settings at the two
 * ends of int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <ostream>
#include <string>

#include "GameProcess.h"
#include "platform/PreferenceFormat.h"
#include "platform/PreferenceStore.h"
#include "support/TempFolder.h"

namespace {

using cv::PreferenceFormat;
using cv::PreferenceMap;
using cv::test::ReadBytes;
using cv::test::RunGame;
using cv::test::WriteBytes;

// Both numbers differ from the fallback 0 that the test passes to GetInt, so a value lost in the
// launch cannot pass for a kept one.
const PreferenceMap kBackup = {{"MaxSurviveDays", 5}, {"IsUpgradeReached1", 1}, {"Language", std::string("de_DE")}};

/// A preference folder as a player's phone may hold it, and what a launch of the game must leave.
struct FolderCase {
    const char* name;
    std::string file;    ///< prefs.json; empty: none
    std::string backup;  ///< prefs.json.bak; empty: none
    const char* keptAs;  ///< the suffix of the file that must still hold `kept`
    std::string kept;
    int days;             ///< MaxSurviveDays afterwards
    int upgrade1;         ///< IsUpgradeReached1 afterwards
    const char* language; ///< Language afterwards; nullptr: the device's, whatever it is
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }

std::string FlippedFormat(const PreferenceMap& values) {
    std::string text = PreferenceFormat::Serialize(values);
    // The 11 characters replaced are the key, its colon, the space and the digit. If Serialize
    // spaced them differently, find would return npos and replace would throw.
    text.replace(text.find("\"format\": 1"), 11, "\"format\": 7");
    return text;
}

// This parses as JSON, but the 7 is a string among the ints. The case expects 5 days, so the value
// has to come from the backup.
const std::string kPartlyDamaged = R"({"format": 1, "ints": {"MaxSurviveDays": "7"}, "strings": {}})";
// The cut at 50 characters drops the closing braces. kBackup must stay defined above, as globals
// in one source file are initialised in order.
const std::string kTruncatedBackup = PreferenceFormat::Serialize(kBackup).substr(0, 50);

// A case checks one kept file, so the two NewerFormat cases lay out the same folder and look at
// .newer and .bak in turn.
const FolderCase kCases[] = {
    {"PartlyDamagedFileBesideAGoodBackup", kPartlyDamaged, PreferenceFormat::Serialize(kBackup), ".damaged",
     kPartlyDamaged, 5, 1, "de_DE"},
    {"NewerFormatBesideAGoodBackup", FlippedFormat(kBackup), PreferenceFormat::Serialize(kBackup), ".newer",
     FlippedFormat(kBackup), 5, 1, "de_DE"},
    {"NewerFormatKeepsTheBackup", FlippedFormat(kBackup), PreferenceFormat::Serialize(kBackup), ".bak",
     PreferenceFormat::Serialize(kBackup), 5, 1, "de_DE"},
    {"DamagedBackupAlone", "", kTruncatedBackup, ".damaged", kTruncatedBackup, 0, 0, nullptr},
};

class SavedProgressRunTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SavedProgressRunTest, ALaunchKeepsEverySavedValueAndEveryDamagedFile) {
    const FolderCase& c = GetParam();
    const cv::test::TempFolder prefs;
    const std::filesystem::path file = prefs.Path() / cv::PreferenceStore::kFileName;
    if (!c.file.empty()) WriteBytes(file, c.file);
    if (!c.backup.empty()) WriteBytes(file.string() + ".bak", c.backup);

    const auto run = RunGame("--headless --scene Game --frames 3 --prefs " + prefs.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(ReadBytes(file.string() + c.keptAs), c.kept);
    cv::PreferenceStore next;
    next.Open(prefs.Path());
    EXPECT_EQ(next.GetInt("MaxSurviveDays", 0), c.days);
    EXPECT_EQ(next.GetInt("IsUpgradeReached1", 0), c.upgrade1);
    if (c.language) {
        EXPECT_EQ(next.GetString("Language"), c.language);
    }
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Folders, SavedProgressRunTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavedSettingsRunTest, AStoredFrameRateOfTheLowestIntIsMendedToTheDefault) {
    const cv::test::TempFolder prefs;
    WriteBytes(prefs.Path() / cv::PreferenceStore::kFileName,
               PreferenceFormat::Serialize({{"FrameRate", INT_MIN}, {"ShakeStrength", INT_MAX}}));
    const auto run = RunGame("--headless --scene Game --frames 3 --prefs " + prefs.Path().string());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The launch must also report the value it rejected, with the setting's name.
    EXPECT_NE(run.errors.find("FrameRate -2147483648"), std::string::npos) << run.errors;
    cv::PreferenceStore next;
    next.Open(prefs.Path());
    EXPECT_EQ(next.GetInt("FrameRate"), 60);
    EXPECT_EQ(next.GetInt("ShakeStrength"), 2);
}

}  // namespace
