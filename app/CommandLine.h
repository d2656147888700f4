#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the player or a test asked for on the command line.
struct Options {
    bool headless = false;
    std::optional<int64_t> frames;
    std::string scene = "Menu";  // as the game starts on a phone
    std::optional<uint32_t> seed;
    std::optional<std::filesystem::path> prefsDir;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::filesystem::path> input;
    std::optional<std::filesystem::path> record;
    /// Where an input script's screenshots go (by bare name); the working folder when not given.
    std::optional<std::filesystem::path> shots;
    /// The built-in player plays; a count above 0 ends the run once that many games are over.
    std::optional<int> autoplay;
    /// How well the built-in player plays: novice, regular or expert.
    std::string autoplaySkill = "regular";
    bool report = false;
    bool dumpMap = false;
    /// After the last frame, print each visible text and control (see UiDump).
    bool dumpUi = false;
    /// Check the language files of this folder (empty: the data folder's) and exit.
    std::optional<std::filesystem::path> checkLanguages;
    int planet = -1;   // -1 picks a planet at random
    int upgrade = -1;  // -1 lands without an upgrade
    bool help = false;
};

/// The result of reading the arguments: options, or the reason they were refused.
struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments are good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
