#include "InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace app {
namespace {

template <class T>
bool ParseReal(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

/// A name SDL gives a key: a named key ("Left", "Space", "Return"; any letter case) or one character.
/// SDL answers from its built-in table, so this works before SDL starts.
bool IsKeyName(const std::string& name) { return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN; }

/// Reads one non-empty, non-comment line into a command; returns the reason it is bad, or "".
std::string ParseLine(const std::vector<std::string>& words, InputCommand& c) {
    using Kind = InputCommand::Kind;
    if (words.size() < 3 || words[0] != "at") return "expected 'at TIME COMMAND ...'";
    if (!ParseReal(words[1], c.time) || c.time < 0.0 || c.time > InputScript::MaxSeconds)
        return "bad time '" + words[1] + "' (0 to " + std::to_string(static_cast<int>(InputScript::MaxSeconds)) +
               " seconds)";
    const std::string& verb = words[2];
    const std::size_t args = words.size() - 3;
    if (verb == "joystick") {
        if (args != 2 || !ParseReal(words[3], c.x) || !ParseReal(words[4], c.y)) return "joystick needs X Y";
        if (std::abs(c.x) > 1.0f || std::abs(c.y) > 1.0f) return "joystick values lie in -1..1";
        c.kind = Kind::Joystick;
    } else if (verb == "press" || verb == "release" || verb == "click" || verb == "screenshot") {
        if (args != 1) return verb + " needs one name";
        c.kind = verb == "press" ? Kind::Press
               : verb == "release" ? Kind::Release
               : verb == "click" ? Kind::Click
                                 : Kind::Screenshot;
        c.name = words[3];
    } else if (verb == "key") {
        if (args != 2 || (words[4] != "down" && words[4] != "up")) return "key needs KEY down|up";
        if (!IsKeyName(words[3])) return "unknown key '" + words[3] + "' (keys go by their SDL names)";
        c.kind = Kind::Key;
        c.name = words[3];
        c.down = words[4] == "down";
    } else if (verb == "quit") {
        if (args != 0) return "quit takes nothing more";
        c.kind = Kind::Quit;
    } else {
        return "unknown command '" + verb + "'";
    }
    return "";
}

}  // namespace

InputScript InputScript::Parse(const std::string& text) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string w; in >> w;) words.push_back(w);
        if (words.empty()) continue;
        InputCommand command;
        command.line = number;
        if (std::string why = ParseLine(words, command); !why.empty()) {
            script.commands.clear();
            script.error = "line " + std::to_string(number) + ": " + why;
            return script;
        }
        script.commands.push_back(command);
    }
    std::stable_sort(script.commands.begin(), script.commands.end(),
                     [](const InputCommand& a, const InputCommand& b) { return a.time < b.time; });
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    InputScript refused;
    // Only a regular file: a folder reads as an empty script, and a pipe would block the launch.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        refused.error = std::filesystem::exists(file, ec) ? "not a file" : "no such file";
        return refused;
    }
    if (std::filesystem::file_size(file, ec) > MaxBytes) {
        refused.error = "larger than " + std::to_string(MaxBytes >> 20) + " MiB";
        return refused;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        refused.error = "cannot be read";
        return refused;
    }
    return Parse({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

}  // namespace app
