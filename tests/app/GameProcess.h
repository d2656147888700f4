#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TempFolder.h"

namespace cv::test {

/// What a run of the real executable printed and how it ended.
struct RunResult {
    int exitCode = -1;
    std::string output;  // standard output
    std::string errors;  // standard error: log lines, refusals and the usage
};

/// Runs the game with the arguments; with `withGame` false the arguments are the whole command line
/// (to set the game's environment, say).
inline RunResult RunGame(const std::string& arguments, bool withGame = true) {
    RunResult result;
    const TempFolder errorsFolder;
    const std::filesystem::path errors = errorsFolder.Path() / "stderr";
    const std::string command =
        (withGame ? std::string(CV_APP_PATH) + " " : std::string()) + arguments + " 2>'" + errors.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.errors = ReadBytes(errors);
    return result;
}

/// The report: the JSON object on the last line of the output.
inline nlohmann::json LastLineJson(const std::string& output) {
    std::string text = output;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const auto start = text.rfind('\n');
    return nlohmann::json::parse(start == std::string::npos ? text : text.substr(start + 1));
}

}  // namespace cv::test
