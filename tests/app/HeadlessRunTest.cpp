/*
 * Starts the built executable as a child process and judges it from outside: by exit code,
 * standard output and standard error. RunGame collects the three, then Lines or LastLineJson turns
 * the text into something to compare. The cases cover a headless run's report, refused arguments,
 * the dumped map and the language check. They share no state; the cases that start a scene hand
 * the run a temporary preference folder.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "support/JsonCorpus.h"
#include "support/TempFolder.h"

namespace {

using cv::test::LastLineJson;
using cv::test::RunGame;
using cv::test::RunResult;

// A final newline adds no empty entry: "a\nb\n" gives two lines and empty text gives none. Blank
// lines in between are kept, so the counts below are exact.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(HeadlessRunTest, RunsTheFramesAskedForAndReports) {
    cv::test::TempFolder prefs;
    // RunGame passes this string to a shell as it stands, so the folder's path must hold no blanks
    // or shell characters.
    const RunResult r = RunGame("--headless --scene Game --frames 90 --seed 7 --report --prefs " + prefs.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json report = LastLineJson(r.output);
    EXPECT_EQ(report["scene"], "Game");
    EXPECT_EQ(report["frames"], 90);
    // 90 frames at 1/60 s each make 1.5 s; the tolerance leaves room for rounding.
    EXPECT_NEAR(report["seconds"].get<double>(), 1.5, 1e-3);
    EXPECT_EQ(report["seed"], 7);
}

// A player starts at the main menu, as the game does on a phone; only a test asks for the game itself.
TEST(HeadlessRunTest, StartsInTheMenuWhenNoSceneIsAsked) {
    cv::test::TempFolder prefs;
    const RunResult r = RunGame("--headless --frames 3 --report --prefs " + prefs.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(LastLineJson(r.output)["scenes"], (nlohmann::json{"Menu"}));
}

TEST(HeadlessRunTest, BadArgumentsExitWithTwoAndUsage) {
    cv::test::TempFolder folder;
    const std::string dir = folder.Path().string();
    // Runs while the table below is being built, so both script files exist before the first case
    // starts the game.
    const auto script = [&](const std::string& name, const std::string& text) {
        cv::test::WriteBytes(folder.Path() / name, text);
        return (folder.Path() / name).string();
    };
    // Each would start a run if it were let through: the frame limit keeps such a run short.
    const std::string run = "--headless --frames 2 --prefs " + dir + " ";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--frames abc", "bad value 'abc' for --frames"},
        {"--no-such-option", "unknown option '--no-such-option'"},
        {"--scene", "--scene needs a value"},
        {run + "--scene Nowhere", "--scene Nowhere: "},
        {run + "--data /nonexistent", "--data /nonexistent: not a folder"},
        {run + "--data " + dir, "--data " + dir + ": not the game's data folder"},
        {run + "--input " + dir, "--input " + dir + ": not a file"},
        {run + "--input " + script("key.txt", "at 1 key Bogus down\n"), "key.txt: line 1: unknown key 'Bogus'"},
        {run + "--input " + script("late.txt", "at 0 quit\nat 1e30 quit\n"), "late.txt: line 2: bad time '1e30'"},
        {"--check-languages --data /nonexistent", "--data /nonexistent: not a folder"},
    };
    for (const auto& [args, reason] : cases) {
        const RunResult r = RunGame(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        // Nothing may reach standard output on a refusal, so a caller that reads the report never
        // takes an error for one.
        EXPECT_EQ(r.output, "") << args;
        // One line saying why, then the usage.
        const std::vector<std::string> lines = Lines(r.errors);
        // Guards lines[0] and lines[1] below; a failure here ends the whole test, not just this
        // case.
        ASSERT_GE(lines.size(), 2u) << args << "\n" << r.errors;
        EXPECT_TRUE(lines[0].starts_with("cindervault: ")) << args << "\n" << r.errors;
        EXPECT_NE(lines[0].find(reason), std::string::npos) << args << "\n" << r.errors;
        EXPECT_TRUE(lines[1].starts_with("Usage: cindervault")) << args << "\n" << r.errors;
    }
    // Help that was asked for is a success: exit code 0, with the text on standard output instead
    // of standard error.
    const RunResult help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

TEST(HeadlessRunTest, DumpedMapHasTheGridShapeAndRepeatsWithTheSeed) {
    cv::test::TempFolder prefs;
    const std::string args = "--headless --scene Game --frames 2 --seed 11 --dump-map --prefs " + prefs.Path().string();
    const RunResult first = RunGame(args);
    ASSERT_EQ(first.exitCode, 0);
    const std::vector<std::string> rows = Lines(first.output);
    // Exactly 80 lines also means that nothing but the map is printed to standard output.
    ASSERT_EQ(rows.size(), 80u);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        std::istringstream in(rows[y]);
        std::vector<int> kinds;
        // Reading with >> skips any run of blanks, so a doubled space would not change the count;
        // the search for two spaces below catches it.
        for (int k; in >> k;) kinds.push_back(k);
        ASSERT_EQ(kinds.size(), 101u) << "row " << y;
        EXPECT_EQ(kinds.front(), -1);
        EXPECT_EQ(kinds.back(), -1);
        for (int k : kinds) ASSERT_TRUE(k >= -1 && k <= 14) << k;
        EXPECT_EQ(rows[y].find("  "), std::string::npos) << "single spaces";
    }
    EXPECT_NE(rows[0].find("-1 0"), std::string::npos) << "the elevator cells of the top row are blocks";
    // The second run uses the same preference folder, so whatever the first one left there must
    // not change the map either.
    EXPECT_EQ(RunGame(args).output, first.output) << "same seed, same map";
}

// Looks only at line starts, so a file named in the middle of another file's message does not
// count.
bool HasLineStartingWith(const std::string& output, const std::string& start) {
    for (const std::string& line : Lines(output))
        if (line.starts_with(start)) return true;
    return false;
}

TEST(HeadlessRunTest, LanguageCheckPassesTheShippedFilesAndFailsBrokenOnes) {
    const RunResult shipped = RunGame("--check-languages");
    EXPECT_EQ(shipped.exitCode, 0);
    // Warnings alone keep the exit code at 0; a line of any other sort fails here.
    for (const std::string& line : Lines(shipped.output))
        EXPECT_NE(line.find(": warning: "), std::string::npos) << "only warnings, for the names kept as they are: " << line;
    // The repository's broken documents: each is named in a line, except the sound ones ("ok-...").
    const std::filesystem::path broken = std::filesystem::path(CV_SOURCE_TESTDATA_DIR) / "broken-languages";
    const RunResult r = RunGame("--check-languages " + broken.string());
    EXPECT_EQ(r.exitCode, 1);
    for (const auto& entry : std::filesystem::directory_iterator(broken)) {
        const std::string name = entry.path().filename().string();
        const bool sound = name == "en_US.json" || name.starts_with("ok-");
        // Checks both ways: a broken file must have its line and a sound one must have none, not
        // even a warning. The ": " keeps a name from matching a longer one that begins the same. A
        // document added to the folder is picked up by itself, and its name decides what is
        // expected.
        EXPECT_EQ(HasLineStartingWith(r.output, name + ": "), !sound) << name << "\n" << r.output;
    }
}

TEST(HeadlessRunTest, LanguageCheckNamesEachFileOfTheOutsideCollection) {
    CV_JSON_CORPUS_OR_SKIP(corpus);
    const RunResult broken = RunGame("--check-languages " + corpus.string());
    // Exactly 1 means that the checker finished and found problems; a run killed by a signal would
    // give another code.
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.output.find("n_structure_open_array_object.json"), std::string::npos) << "one line per file";
}

}  // namespace
