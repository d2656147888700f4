#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace app {

/// One timed command of an input script.
struct InputCommand {
    enum class Kind { Joystick, Press, Release, Click, Key, Screenshot, Quit };
    double time = 0.0;  // seconds of run time from the start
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
/// '#' starts a comment. Commands run in time order (file order for equal times).
struct InputScript {
    std::vector<InputCommand> commands;
    std::string error;  // "line N: ..." when the script was refused

    static InputScript Parse(const std::string& text);
    static InputScript Load(const std::filesystem::path& file);
};

}  // namespace app
