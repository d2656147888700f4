/*
 * Turns the program's arguments into an Options value or one error message, and holds the help
 * text. ParseCommandLine walks the words from left to right: options without a value are looked up
 * in one table, the two whose value may be left out are handled by hand, and the rest pass the
 * following word to a second table, whose entries check it before accepting it. The first refused
 * word ends the parse, so later mistakes go unreported.
 */
#include "CommandLine.h"

#include <charconv>
#include <functional>
#include <limits>
#include <map>

#include "InputScript.h"
#include "autoplay/Skill.h"

namespace app {
namespace {

// The whole text must be a number within min..max. from_chars stops at the first character it
// cannot use, so "12x" fails on ptr == end, while empty text, a leading space or a plus sign fails
// through ec, as does a number too big for T. out may be overwritten even when the result is
// false: "7" against -1..3 leaves 7 in it.
template <class T>
bool ParseNumber(const std::string& text, T& out, T min, T max = std::numeric_limits<T>::max()) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= min && out <= max;
}

}  // namespace

// Apart from the time limit, taken from InputScript::MaxSeconds, the ranges and names here are
// written out by hand, so a change to the checks in ParseCommandLine needs the same change in this
// text.
std::string Usage() {
    return "Usage: cindervault [options]\n"
           "  --headless        run without a window, each frame 1/60 s of simulated time\n"
           "  --frames N        stop after N frames\n"
           "  --scene NAME      start in the scene NAME (Menu or Game; default Menu)\n"
           "  --seed N          seed the random source (same seed, same game)\n"
           "  --prefs DIR       keep the saved progress and settings in DIR\n"
           "  --data DIR        read the game's data files from DIR (it must hold Languages/en_US.json)\n"
           "  --screenshot PATH write the last frame as a PNG file when the run ends\n"
           "  --input FILE      play timed input: 'at T joystick X Y', 'at T press|release|click NAME',\n"
           "                    'at T key KEY down|up', 'at T screenshot NAME', 'at T quit'\n"
           "                    (T in seconds, 0 to " + std::to_string(static_cast<int>(InputScript::MaxSeconds)) +
           "; KEY a key name SDL knows, such as Left or Space); a file written by\n"
           "                    --record replays that run exactly: its seed, start, saves and frame times,\n"
           "                    on a throwaway copy of its saves\n"
           "  --shots DIR       the folder of the script's screenshots (default: the working folder); a\n"
           "                    screenshot NAME is a bare file name, and one that exists is not taken\n"
           "  --record FILE     write everything that reached the game (pointers, keys, gamepad, script\n"
           "                    commands) with its frame, each frame's length, the seed and the saved\n"
           "                    progress and settings the run started from to FILE (a regular file;\n"
           "                    a pipe, a device or a folder is refused)\n"
           "  --autoplay [GAMES] the built-in player plays through the game's own controls; with GAMES\n"
           "                    (1 or more), the run ends once that many games are over\n"
           "  --autoplay-skill S how well the built-in player plays: novice, regular (the default) or\n"
           "                    expert\n"
           "  --report          print a JSON summary of the run as the last line\n"
           "  --planet N        land on planet N (0..3; -1 at random) when starting in Game\n"
           "  --upgrade N       land with upgrade N (0..2; -1 none) when starting in Game\n"
           "  --dump-map        print the generated mine's block kinds, one row per line\n"
           "  --dump-ui         after the last frame, print each visible text and control as a JSON line\n"
           "  --check-languages [DIR]  check every language file of DIR (default: the data folder's\n"
           "                    Languages) against en_US and exit: 0 when all is well, 1 otherwise\n"
           "  --help            show this text\n"
           "The environment variable CINDERVAULT_PREFS_DIR also chooses the preference folder.\n"
           "Exit codes: 0 all went well; 1 the game could not start, a file could not be written, or\n"
           "--check-languages found a problem; 2 a bad command line or input script (one line says why,\n"
           "then this text).\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    using Flag = std::function<void()>;
    using Valued = std::function<bool(const std::string&)>;
    // The entries capture o by reference, so calling one writes straight into the result. --help
    // does not stop the parse: a bad word after it still gives an error.
    const std::map<std::string, Flag> flags = {
        {"--headless", [&] { o.headless = true; }},
        {"--report", [&] { o.report = true; }},
        {"--help", [&] { o.help = true; }},
        {"--dump-map", [&] { o.dumpMap = true; }},
        {"--dump-ui", [&] { o.dumpUi = true; }},
    };
    // An entry returns false to refuse its word. The comma expressions assign only once the check
    // has passed, so a refused --frames stays unset; --planet and --upgrade parse straight into
    // their fields, where only the error tells of a refusal. --seed takes 4294967295 but refuses
    // 4294967296 and -1.
    const std::map<std::string, Valued> valued = {
        {"--frames", [&](const std::string& v) { int64_t n; return ParseNumber<int64_t>(v, n, 0) && (o.frames = n, true); }},
        {"--scene", [&](const std::string& v) { return !v.empty() && (o.scene = v, true); }},
        {"--seed", [&](const std::string& v) { uint32_t n; return ParseNumber<uint32_t>(v, n, 0) && (o.seed = n, true); }},
        {"--prefs", [&](const std::string& v) { return !v.empty() && (o.prefsDir = v, true); }},
        {"--data", [&](const std::string& v) { return !v.empty() && (o.dataDir = v, true); }},
        {"--screenshot", [&](const std::string& v) { return !v.empty() && (o.screenshot = v, true); }},
        {"--input", [&](const std::string& v) { return !v.empty() && (o.input = v, true); }},
        {"--record", [&](const std::string& v) { return !v.empty() && (o.record = v, true); }},
        {"--shots", [&](const std::string& v) { return !v.empty() && (o.shots = v, true); }},
        {"--autoplay-skill", [&](const std::string& v) { return autoplay::Skill::Named(v) && (o.autoplaySkill = v, true); }},
        {"--planet", [&](const std::string& v) { return ParseNumber<int>(v, o.planet, -1, 3); }},
        {"--upgrade", [&](const std::string& v) { return ParseNumber<int>(v, o.upgrade, -1, 2); }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto f = flags.find(arg); f != flags.end()) {
            f->second();
            continue;
        }
        if (arg == "--check-languages") {
            // The folder is optional: a following word that is not an option names it.
            const bool hasDir = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
            // The ++i consumes the folder so that the loop does not read it as an option. An empty
            // path still sets checkLanguages, and stands for the data folder's own files.
            o.checkLanguages = hasDir ? std::filesystem::path(args[++i]) : std::filesystem::path();
            continue;
        }
        if (arg == "--autoplay") {
            // The count is optional: a following number gives it. Games count from 1: a count of 0
            // reads as "end at once" or as "never end", so it is refused rather than guessed.
            int games = 0;
            // The minimum is the lowest int so that 0 or -5 parses and gets the message below. A
            // word such as 3x is not consumed here, and the next turn refuses it as an unknown
            // option.
            if (i + 1 < args.size() && ParseNumber<int>(args[i + 1], games, std::numeric_limits<int>::min())) {
                if (games < 1) {
                    result.error = "--autoplay " + args[i + 1] +
                                   ": the number of games counts from 1 (leave it out to play without end)";
                    return result;
                }
                ++i;
            }
            // Without a count this stores 0, which Application::KeepRunning treats as no limit on
            // games.
            o.autoplay = games;
            continue;
        }
        auto v = valued.find(arg);
        if (v == valued.end()) {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
        if (i + 1 >= args.size()) {
            result.error = arg + " needs a value";
            return result;
        }
        // The following word is taken whatever it starts with, which lets --planet -1 through.
        const std::string& value = args[++i];
        if (!v->second(value)) {
            result.error = "bad value '" + value + "' for " + arg;
            return result;
        }
    }
    return result;
}

}  // namespace app
