#include "InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {
namespace {

bool ParseFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

/// Reads one non-empty, non-comment line into a command; returns the reason it is bad, or "".
std::string ParseLine(const std::vector<std::string>& words, InputCommand& c) {
    using Kind = InputCommand::Kind;
    float time = 0.0f;
    if (words.size() < 3 || words[0] != "at") return "expected 'at TIME COMMAND ...'";
    if (!ParseFloat(words[1], time) || time < 0.0f) return "bad time '" + words[1] + "'";
    c.time = time;
    const std::string& verb = words[2];
    const std::size_t args = words.size() - 3;
    if (verb == "joystick") {
        if (args != 2 || !ParseFloat(words[3], c.x) || !ParseFloat(words[4], c.y)) return "joystick needs X Y";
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
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        InputScript script;
        script.error = "cannot read the input script " + file.string();
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

}  // namespace app
