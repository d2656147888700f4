#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "platform/DataFolder.h"
#include "platform/NotificationRecord.h"
#include "support/HostileFiles.h"
#include "support/ShippedData.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using cv::test::Hostile;
using cv::test::RunGame;
using cv::test::RunResult;

std::vector<std::string> ErrorLines(const std::string& errors) {
    std::vector<std::string> lines;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("[error]")) lines.push_back(line);
    return lines;
}

/// The shipped data folder seen through links, with the folder of one file made of links too, so
/// that one file can be swapped for something hostile without touching the build's copy.
class LinkedData {
public:
    LinkedData(const fs::path& shipped, const fs::path& swapped) : root_(folder_.Path() / "data") {
        fs::create_directories(root_);
        for (const auto& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() != swapped.parent_path()) {
                fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
                continue;
            }
            fs::create_directories(root_ / entry.path().filename());
            for (const auto& file : fs::directory_iterator(entry.path()))
                fs::create_symlink(file.path(), root_ / entry.path().filename() / file.path().filename());
        }
    }
    const fs::path& Root() const { return root_; }

private:
    cv::test::TempFolder folder_;
    fs::path root_;
};

// The game opens these at launch on the menu: the text font, the menu's music (streamed) and the
// button click (read whole). A pipe under any of their names hung the launch; now each hostile thing
// costs one line and the game runs on without that file.
TEST(HostileFilesRunTest, EveryHostileThingInPlaceOfAFileTheMenuOpensCostsOneLine) {
    const fs::path shipped = cv::test::ShippedData();
    if (!fs::is_directory(shipped / "Fonts") || !fs::is_directory(shipped / "Audio"))
        GTEST_SKIP() << "the build's data folder with fonts and sounds is not made yet";
    for (const char* file : {"Fonts/DejaVuSans.ttf", "Audio/music_menu.ogg", "Audio/button_click.wav"}) {
        for (const Hostile kind : cv::test::AllHostile()) {
            SCOPED_TRACE(std::string(file) + ": " + cv::test::HostileName(kind));
            const LinkedData data(shipped, file);
            if (!cv::test::MakeHostile(data.Root() / file, kind, cv::DataFolder::kMaxFileBytes + 1)) {
                GTEST_LOG_(INFO) << "cannot make a " << cv::test::HostileName(kind) << " here; case skipped";
                continue;
            }
            const cv::test::TempFolder prefs;
            const RunResult r = RunGame("--headless --scene Menu --frames 30 --prefs " + prefs.Path().string() + " --data " +
                                        data.Root().string());
            EXPECT_EQ(r.exitCode, 0) << r.errors;
            const std::vector<std::string> errors = ErrorLines(r.errors);
            ASSERT_EQ(errors.size(), 1u) << r.errors;
            EXPECT_NE(errors[0].find(file), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(cv::test::HostileProblem(kind)), std::string::npos) << errors[0];
        }
    }
}

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

/// What the run left in the record: one compact line that holds the channel the scene registered.
void ExpectASmallCleanRecord(const fs::path& file) {
    ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    const std::string text = cv::test::ReadBytes(file);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_LT(text.size(), 1000u);
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(record.is_object()) << text;
    ASSERT_EQ(record["channels"].size(), 1u) << text;
    EXPECT_EQ(record["channels"][0]["id"], "channel_id");
    ASSERT_TRUE(record["scheduled"].is_array()) << text;
    EXPECT_LE(record["scheduled"].size(), 1u) << "at most the one the quit may have left";
}

// The reminder record is read at every launch from the preference folder.
TEST(HostileFilesRunTest, EveryHostileThingInPlaceOfTheReminderRecordCostsOneLine) {
    for (const Hostile kind : cv::test::AllHostile()) {
        SCOPED_TRACE(cv::test::HostileName(kind));
        const cv::test::TempFolder prefs;
        const fs::path file = prefs.Path() / "notifications.json";
        if (!cv::test::MakeHostile(file, kind, cv::NotificationRecord::kMaxTextBytes + 1)) {
            GTEST_LOG_(INFO) << "cannot make a " << cv::test::HostileName(kind) << " here; case skipped";
            continue;
        }
        const RunResult r = RunGame("--headless --scene Game --frames 30 --prefs " + prefs.Path().string());
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        const std::vector<std::string> errors = ErrorLines(r.errors);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find(cv::test::HostileProblem(kind)), std::string::npos) << errors[0];
        if (kind == Hostile::Folder) continue;  // never removed to make room: each write says it failed
        EXPECT_EQ(errors.size(), 1u) << r.errors;
        ExpectASmallCleanRecord(file);
    }
}

// 40 KB of nested lists was written back as 800 MB of indentation, and a number for a channel's id
// stopped the reminder component at every start.
TEST(HostileFilesRunTest, AHostileReminderRecordIsCutDownToWhatIsExpected) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"nested lists", R"({"channels": [], "scheduled": [)" + Nested(20000) + "]}"},
        {"channel id not a string", R"({"channels": [{"id": 7}, {"id": null, "name": []}], "scheduled": []})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const cv::test::TempFolder prefs;
        const fs::path file = prefs.Path() / "notifications.json";
        cv::test::WriteBytes(file, c.text);
        const RunResult r = RunGame("--headless --scene Game --frames 30 --prefs " + prefs.Path().string());
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_EQ(ErrorLines(r.errors).size(), 1u) << r.errors;
        EXPECT_NE(r.errors.find("Notification channel registered"), std::string::npos) << "the component started";
        ExpectASmallCleanRecord(file);
    }
}

// The checker reads each language file the way the game does.
TEST(HostileFilesRunTest, TheLanguageCheckerReportsEveryHostileThingInOneLine) {
    const fs::path shipped = cv::test::ShippedData();
    for (const Hostile kind : cv::test::AllHostile()) {
        SCOPED_TRACE(cv::test::HostileName(kind));
        const LinkedData data(shipped, "Languages/de_DE.json");
        const fs::path languages = data.Root() / "Languages";
        if (!cv::test::MakeHostile(languages / "de_DE.json", kind, cv::DataFolder::kMaxFileBytes + 1)) {
            GTEST_LOG_(INFO) << "cannot make a " << cv::test::HostileName(kind) << " here; case skipped";
            continue;
        }
        const RunResult r = RunGame("--check-languages " + languages.string());
        EXPECT_EQ(r.exitCode, 1);
        // The other files' warnings (names every language writes the same) aside.
        std::istringstream lines(r.output);
        int problems = 0;
        for (std::string line; std::getline(lines, line);) problems += line.find(": warning: ") == std::string::npos;
        EXPECT_EQ(problems, 1) << r.output;
        EXPECT_TRUE(r.output.starts_with(std::string("de_DE.json: ") + cv::test::HostileProblem(kind))) << r.output;
    }
}

}  // namespace
