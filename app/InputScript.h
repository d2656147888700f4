#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// One timed command of an input script.
struct InputCommand {
    enum class Kind { Joystick, Press, Release, Click, Key, Screenshot, Quit };
    double time = 0.0;  // seconds of run time from the start, 0..InputScript::MaxSeconds
    Kind kind = Kind::Quit;
    std::string name;   // element, key or file
    float x = 0.0f;     // joystick pull, -1..1 (up is positive)
    float y = 0.0f;
    bool down = false;  // key state
    int line = 0;
};

/// Timed input for windowed and headless runs, one command a line:
///   at T joystick X Y | at T press NAME | at T release NAME | at T click NAME |
///   at T key KEY down|up | at T screenshot PATH | at T quit
/// '#' starts a comment. Commands run in time order (file order for equal times). KEY is a name SDL
/// knows; T lies in 0..MaxSeconds.
struct InputScript {
    /// The latest time a command may have: a day. A later one is a slip that would keep a headless
    /// run going for ever.
    static constexpr double MaxSeconds = 24.0 * 60.0 * 60.0;
    /// The largest script file read.
    static constexpr std::uintmax_t MaxBytes = 16u << 20;

    std::vector<InputCommand> commands;
    std::string error;  // why the script was refused: "line N: ..." for a bad line

    static InputScript Parse(const std::string& text);
    /// Reads a regular file of at most MaxBytes; anything else (a folder, a pipe, a missing file) is
    /// refused with the reason in `error`.
    static InputScript Load(const std::filesystem::path& file);
};

}  // namespace app
