#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TempFolder.h"

namespace {

struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output only
};

RunResult RunGame(const std::string& arguments) {
    RunResult result;
    const std::string command = std::string(CV_APP_PATH) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

nlohmann::json LastLineJson(const std::string& output) {
    std::string text = output;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const auto start = text.rfind('\n');
    return nlohmann::json::parse(start == std::string::npos ? text : text.substr(start + 1));
}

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

TEST(HeadlessRunTest, UnknownSceneFailsCleanly) {
    cv::test::TempFolder prefs;
    EXPECT_EQ(RunGame("--headless --frames 1 --scene Nowhere --prefs " + prefs.Path().string()).exitCode, 1);
}

}  // namespace
