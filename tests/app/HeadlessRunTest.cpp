#include <gtest/gtest.h>

#include <array>
#include <cstdio>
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

TEST(HeadlessRunTest, RunsTheFramesAskedForAndReports) {
    cv::test::TempFolder prefs;
    const RunResult r = RunGame("--headless --frames 90 --seed 7 --report --prefs " + prefs.Path().string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const nlohmann::json report = LastLineJson(r.output);
    EXPECT_EQ(report["scene"], "Game");
    EXPECT_EQ(report["frames"], 90);
    EXPECT_NEAR(report["seconds"].get<double>(), 1.5, 1e-3);
    EXPECT_EQ(report["seed"], 7);
}

TEST(HeadlessRunTest, BadArgumentsExitWithTwoAndUsage) {
    for (const char* args : {"--frames abc", "--no-such-option", "--scene"}) {
        const RunResult r = RunGame(args);
        EXPECT_EQ(r.exitCode, 2) << args;
    }
    const RunResult help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(HeadlessRunTest, DumpedMapHasTheGridShapeAndRepeatsWithTheSeed) {
    cv::test::TempFolder prefs;
    const std::string args = "--headless --frames 2 --seed 11 --dump-map --prefs " + prefs.Path().string();
    const RunResult first = RunGame(args);
    ASSERT_EQ(first.exitCode, 0);
    const std::vector<std::string> rows = Lines(first.output);
    ASSERT_EQ(rows.size(), 80u);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        std::istringstream in(rows[y]);
        std::vector<int> kinds;
        for (int k; in >> k;) kinds.push_back(k);
        ASSERT_EQ(kinds.size(), 101u) << "row " << y;
        EXPECT_EQ(kinds.front(), -1);
        EXPECT_EQ(kinds.back(), -1);
        for (int k : kinds) ASSERT_TRUE(k >= -1 && k <= 14) << k;
        EXPECT_EQ(rows[y].find("  "), std::string::npos) << "single spaces";
    }
    EXPECT_NE(rows[0].find("-1 0"), std::string::npos) << "the elevator cells of the top row are blocks";
    EXPECT_EQ(RunGame(args).output, first.output) << "same seed, same map";
}

TEST(HeadlessRunTest, LanguageCheckPassesTheShippedFilesAndFailsBrokenOnes) {
    EXPECT_EQ(RunGame("--check-languages").exitCode, 0);
    CV_JSON_CORPUS_OR_SKIP(corpus);
    const RunResult broken = RunGame("--check-languages " + corpus.string());
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.output.find("n_structure_open_array_object.json"), std::string::npos) << "one line per file";
}

TEST(HeadlessRunTest, UnknownSceneFailsCleanly) {
    cv::test::TempFolder prefs;
    EXPECT_EQ(RunGame("--headless --frames 1 --scene Nowhere --prefs " + prefs.Path().string()).exitCode, 1);
}

}  // namespace
