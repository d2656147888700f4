/*
 * Reads script text into commands, frame times and a recorded start, and writes those parts back
 * as text. Load fetches the file for Parse, which cuts lines into words for ParseLine; that
 * handles the first word and leaves what follows `at T` or `on N` to ParseCommand. The line
 * parsers return an empty string or the reason for a refusal, and the first reason ends the
 * reading. The Text methods must keep step with the parsers, since recordings are read back
 * through them.
 */
#include "InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

#include "BuildFacts.h"
#include "platform/RegularFile.h"

namespace app {
namespace {

using Kind = InputCommand::Kind;

// Takes the whole word or fails: "0.5x" leaves ptr short of the end. from_chars also reads "inf"
// and "nan", which isfinite turns away. On failure `out` may already have been written, so callers
// must not use it then.
template <class T>
bool ParseReal(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// A number too large for T is an error from from_chars, not a wrapped value, and an unsigned T
// takes no minus sign. Both ends of the range are allowed.
template <class T>
bool ParseWhole(const std::string& text, T& out, T min, T max) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= min && out <= max;
}

/// The shortest text that reads back to the same float, so a replay gets the recorded values bit
/// for bit.
std::string Real(float value) {
    std::array<char, 32> text{};
    auto [ptr, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), ptr);
}

/// A name SDL gives a key: a named key ("Left", "Space", "Return"; any letter case) or one character.
/// SDL answers from its built-in table, so this works before SDL starts.
bool IsKeyName(const std::string& name) { return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN; }

// Searched both ways: ParseCommand goes from word to axis, InputCommand::Text from axis to word.
// Text uses the row it finds without a check, so every axis a command can hold needs a row here.
constexpr std::array<std::pair<cv::GamepadAxis, const char*>, 6> AxisNames = {{
    {cv::GamepadAxis::LeftX, "LeftX"},
    {cv::GamepadAxis::LeftY, "LeftY"},
    {cv::GamepadAxis::RightX, "RightX"},
    {cv::GamepadAxis::RightY, "RightY"},
    {cv::GamepadAxis::TriggerLeft, "TriggerLeft"},
    {cv::GamepadAxis::TriggerRight, "TriggerRight"},
}};

// Also searched both ways, and the row found sets the command's kind. Each pointer kind that Text
// handles must have its row.
constexpr std::array<std::pair<Kind, const char*>, 3> PointerPhases = {{
    {Kind::PointerDown, "down"},
    {Kind::PointerMove, "move"},
    {Kind::PointerUp, "up"},
}};

/// Reads the command words from `words[first]` on; returns the reason they are bad, or "".
std::string ParseCommand(const std::vector<std::string>& words, std::size_t first, InputCommand& c) {
    if (words.size() <= first) return "expected a command";
    const std::string& verb = words[first];
    const std::size_t args = words.size() - first - 1;
    // The index is not checked, so each branch has to test `args` before it asks for a word. The
    // order inside the conditions does this: "joystick 1" stops at the count and never reaches
    // arg(1).
    const auto arg = [&](std::size_t i) -> const std::string& { return words[first + 1 + i]; };
    if (verb == "joystick") {
        if (args != 2 || !ParseReal(arg(0), c.x) || !ParseReal(arg(1), c.y)) return "joystick needs X Y";
        if (std::abs(c.x) > 1.0f || std::abs(c.y) > 1.0f) return "joystick values lie in -1..1";
        c.kind = Kind::Joystick;
    } else if (verb == "press" || verb == "release" || verb == "click" || verb == "screenshot") {
        if (args != 1) return verb + " needs one name";
        c.kind = verb == "press" ? Kind::Press
               : verb == "release" ? Kind::Release
               : verb == "click" ? Kind::Click
                                 : Kind::Screenshot;
        c.name = arg(0);
    } else if (verb == "key") {
        // Every word before the state is the key's name: SDL names some keys with spaces.
        c.pad = args >= 3 && words.back() == "pad";
        // For "key Left Shift down pad", args is 4 and pad is true, so stateAt is 3 and the state
        // is arg(2), "down". The loop below then joins arg(0) and arg(1) into "Left Shift".
        const std::size_t stateAt = args - (c.pad ? 1 : 0);  // the state's word, counted as an argument
        const std::string& state = c.pad ? arg(args - 2) : words.back();
        // Below 2 there is no room for both a key and a state, as in "key down".
        if (stateAt < 2 || (state != "down" && state != "up")) return "key needs KEY down|up [pad]";
        c.name = arg(0);
        for (std::size_t i = 1; i + 1 < stateAt; ++i) c.name += " " + arg(i);
        if (!IsKeyName(c.name)) return "unknown key '" + c.name + "' (keys go by their SDL names)";
        c.kind = Kind::Key;
        c.down = state == "down";
    } else if (verb == "pointer") {
        // The search runs before the word count is tested, so the lambda itself guards arg(0) for
        // a bare "pointer".
        const auto phase = std::find_if(PointerPhases.begin(), PointerPhases.end(),
                                        [&](const auto& p) { return args > 0 && arg(0) == p.second; });
        if (args != 4 || phase == PointerPhases.end() ||
            !ParseWhole<int64_t>(arg(1), c.pointer, 0, std::numeric_limits<int64_t>::max()) ||
            !ParseReal(arg(2), c.x) || !ParseReal(arg(3), c.y))
            return "pointer needs down|move|up ID X Y";
        c.kind = phase->first;
    } else if (verb == "axis") {
        const auto axis = std::find_if(AxisNames.begin(), AxisNames.end(),
                                       [&](const auto& a) { return args > 0 && arg(0) == a.second; });
        // Triggers share the sticks' range here, so a negative trigger value is accepted.
        if (args != 2 || axis == AxisNames.end() || !ParseReal(arg(1), c.x) || std::abs(c.x) > 1.0f)
            return "axis needs AXIS VALUE (LeftX, LeftY, RightX, RightY, TriggerLeft or TriggerRight; -1..1)";
        c.kind = Kind::Axis;
        c.axis = axis->first;
    } else if (verb == "pause") {
        if (args != 1 || (arg(0) != "on" && arg(0) != "off")) return "pause needs on|off";
        c.kind = Kind::Pause;
        // Pause borrows the key state's field: true means paused, and InputCommandRunner::Run
        // passes it on as such.
        c.down = arg(0) == "on";
    } else if (verb == "quit") {
        if (args != 0) return "quit takes nothing more";
        c.kind = Kind::Quit;
    } else {
        return "unknown command '" + verb + "'";
    }
    return "";
}

std::string FrameError(const std::string& word) {
    return "bad frame '" + word + "' (0 to " + std::to_string(InputScript::MaxFrames) + ")";
}

/// Reads one non-empty, non-comment line into the script; returns the reason it is bad, or "".
std::string ParseLine(const std::vector<std::string>& words, int number, InputScript& script) {
    const std::string& head = words[0];
    const std::size_t args = words.size() - 1;
    RecordedStart& start = script.start;
    InputCommand c;
    c.line = number;
    if (head == "at") {
        if (args < 2) return "expected 'at TIME COMMAND ...'";
        if (!ParseReal(words[1], c.time) || c.time < 0.0 || c.time > InputScript::MaxSeconds)
            return "bad time '" + words[1] + "' (0 to " + std::to_string(static_cast<int>(InputScript::MaxSeconds)) +
                   " seconds)";
        // Words 0 and 1 are the heading and the time, so the command's verb is word 2.
        if (std::string why = ParseCommand(words, 2, c); !why.empty()) return why;
        script.commands.push_back(c);
    } else if (head == "on") {
        if (args < 2) return "expected 'on FRAME COMMAND ...'";
        if (!ParseWhole<uint64_t>(words[1], c.frame, 0, InputScript::MaxFrames)) return FrameError(words[1]);
        if (std::string why = ParseCommand(words, 2, c); !why.empty()) return why;
        script.frameCommands.push_back(c);
    } else if (head == "frame") {
        FrameTime t;
        if (args != 2) return "frame needs FRAME SECONDS";
        if (!ParseWhole<uint64_t>(words[1], t.frame, 0, InputScript::MaxFrames)) return FrameError(words[1]);
        if (!ParseReal(words[2], t.seconds) || t.seconds < 0.0f || t.seconds > InputScript::MaxFrameSeconds)
            return "bad frame time '" + words[2] + "' (0 to " + Real(InputScript::MaxFrameSeconds) + " seconds)";
        script.frameTimes.push_back(t);
    } else if (head == "end") {
        uint64_t frames = 0;
        // For a bare "end", words.back() is the heading itself, so the message still has a word to
        // quote.
        if (args != 1 || !ParseWhole<uint64_t>(words[1], frames, 0, InputScript::MaxFrames)) return FrameError(words.back());
        script.endFrame = frames;
    } else if (head == "seed") {
        uint32_t seed = 0;
        if (args != 1 || !ParseWhole<uint32_t>(words[1], seed, 0, std::numeric_limits<uint32_t>::max()))
            return "seed needs a whole number";
        // Headings that set a single value simply overwrite it, so when one is repeated the last
        // line counts.
        start.seed = seed;
    } else if (head == "scene") {
        if (args != 1) return "scene needs one name";
        start.scene = words[1];
        start.sceneLine = number;
    } else if (head == "planet" || head == "upgrade") {
        int n = 0;
        // Both headings share one reader and differ only in the upper bound; the message below
        // spells out the same bounds and must change with them.
        if (args != 1 || !ParseWhole<int>(words[1], n, -1, head == "planet" ? 3 : 2))
            return head + (head == "planet" ? " lies in -1..3" : " lies in -1..2");
        (head == "planet" ? start.planet : start.upgrade) = n;
    } else if (head == "screen" || head == "window") {
        int w = 0, h = 0;
        constexpr int side = InputScript::MaxScreenSide;
        // Two limits apply: 7680 x 4320 and 4320 x 7680 both pass, while 7680 x 7680 keeps to the
        // side limit but has 58,982,400 pixels against the 33,177,600 allowed.
        if (args != 2 || !ParseWhole<int>(words[1], w, 1, side) || !ParseWhole<int>(words[2], h, 1, side) ||
            static_cast<int64_t>(w) * h > InputScript::MaxScreenPixels)
            return head + " needs WIDTH HEIGHT in pixels, at most " + std::to_string(side) + " x " +
                   std::to_string(InputScript::MaxScreenPixels / side) + " either way round";
        start.screenWidth = w;
        start.screenHeight = h;
        // Size and window flag are set together, so a later screen line also undoes an earlier
        // window line.
        start.window = head == "window";
    } else {
        return "expected 'at TIME COMMAND ...' or 'on FRAME COMMAND ...'";
    }
    return "";
}

constexpr std::string_view OriginStart = "# made on ";

/// The origin a "# made on" comment names, when it names one in full.
std::optional<RecordingOrigin> ParseOrigin(const std::string& line) {
    // The caller has already matched OriginStart, so the cut leaves just the words after it.
    std::istringstream in(line.substr(OriginStart.size()));
    RecordingOrigin origin;
    std::string by, build, more;
    // Exactly four words must follow, the middle two being "by" and "build"; a fifth read into
    // `more` makes it an ordinary comment.
    if (!(in >> origin.processor >> by >> build >> origin.build) || by != "by" || build != "build" || in >> more)
        return std::nullopt;
    return origin;
}

std::string ParsePrefs(const std::string& json, RecordedStart& start) {
    // With exceptions off, malformed JSON comes back as a discarded value, which is not an object,
    // so one test refuses both bad JSON and a list or number.
    if (!nlohmann::json::parse(json, nullptr, false).is_object()) return "prefs needs a JSON object";
    // The text is kept as it was read, not written anew from the parsed value, so
    // RecordedStart::Text gives back the same characters.
    start.prefs = json;
    return "";
}

}  // namespace

std::string InputCommand::Text() const {
    switch (kind) {
        case Kind::Joystick: return "joystick " + Real(x) + " " + Real(y);
        case Kind::Press: return "press " + name;
        case Kind::Release: return "release " + name;
        case Kind::Click: return "click " + name;
        case Kind::Key: return "key " + name + (down ? " down" : " up") + (pad ? " pad" : "");
        case Kind::Screenshot: return "screenshot " + name;
        case Kind::Quit: return "quit";
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp: {
            const auto phase = std::find_if(PointerPhases.begin(), PointerPhases.end(),
                                            [&](const auto& p) { return p.first == kind; });
            // The three cases above are just the kinds PointerPhases lists, so the search cannot
            // miss.
            return std::string("pointer ") + phase->second + " " + std::to_string(pointer) + " " + Real(x) + " " +
                   Real(y);
        }
        case Kind::Axis: {
            const auto named = std::find_if(AxisNames.begin(), AxisNames.end(),
                                            [&](const auto& a) { return a.first == axis; });
            return std::string("axis ") + named->second + " " + Real(x);
        }
        case Kind::Pause: return down ? "pause on" : "pause off";
    }
    return "";
}

std::string RecordedStart::Text() const {
    std::string text;
    if (seed) text += "seed " + std::to_string(*seed) + "\n";
    if (scene) text += "scene " + *scene + "\n";
    if (planet) text += "planet " + std::to_string(*planet) + "\n";
    if (upgrade) text += "upgrade " + std::to_string(*upgrade) + "\n";
    // The parser wants both sides on one line, so a size with only one of them set is not written.
    if (screenWidth && screenHeight)
        text += (window ? "window " : "screen ") + std::to_string(*screenWidth) + " " + std::to_string(*screenHeight) +
                "\n";
    // Parse gives this heading all text up to the line break, so a break inside the JSON would
    // start a line of its own.
    if (prefs) text += "prefs " + *prefs + "\n";
    return text;
}

bool InputScript::Recorded() const {
    const RecordedStart& s = start;
    // The width stands for the whole screen line, as ParseLine sets both sides at once. The origin
    // is not asked: a "# made on" comment alone does not make a recording.
    return Replays() || !frameCommands.empty() || s.seed || s.scene || s.planet || s.upgrade || s.screenWidth ||
           s.prefs;
}

RecordingOrigin RecordingOrigin::Here() {
    return {std::string(BuildFacts::Processor()), std::string(BuildFacts::Id())};
}

std::string RecordingOrigin::Text() const {
    // No line break at the end, unlike RecordedStart::Text; InputRecorder::Start adds it.
    return std::string(OriginStart) + processor + " by build " + build;
}

std::string FrameTime::Text() const { return "frame " + std::to_string(frame) + " " + Real(seconds); }

InputScript InputScript::Parse(const std::string& text) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before anything is skipped, so blank and comment lines keep the numbers in error
        // messages true to the file.
        ++number;
        std::string why;
        // The preferences' JSON may hold any character, '#' too: the whole rest of the line is theirs.
        if (line.rfind(OriginStart, 0) == 0) {
            // The first complete origin stays; one that says too little leaves the field empty for
            // a later line to fill.
            if (!script.origin) script.origin = ParseOrigin(line);
            continue;
        }
        // Matches only at the very start of the line. An indented prefs line goes to ParseLine,
        // which has no such heading and refuses it.
        if (line.rfind("prefs ", 0) == 0) {
            why = ParsePrefs(line.substr(6), script.start);
        } else {
            // A '#' cuts the line even inside a word: "at 1 press A#2" presses "A".
            if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            std::istringstream in(line);
            std::vector<std::string> words;
            for (std::string w; in >> w;) words.push_back(w);
            if (words.empty()) continue;
            why = ParseLine(words, number, script);
        }
        if (!why.empty()) {
            // A fresh script carries the error, so no command read before the bad line can be run.
            InputScript refused;
            refused.error = "line " + std::to_string(number) + ": " + why;
            return refused;
        }
    }
    // Stable, because order matters at equal times: a press and a release both at 2 seconds must
    // stay in that order, which std::sort does not promise.
    std::stable_sort(script.commands.begin(), script.commands.end(),
                     [](const InputCommand& a, const InputCommand& b) { return a.time < b.time; });
    std::stable_sort(script.frameCommands.begin(), script.frameCommands.end(),
                     [](const InputCommand& a, const InputCommand& b) { return a.frame < b.frame; });
    // Two lengths given for the same frame also keep their file order.
    std::stable_sort(script.frameTimes.begin(), script.frameTimes.end(),
                     [](const FrameTime& a, const FrameTime& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    // Only a regular file, opened without blocking: a folder reads as nothing, and a pipe or a device
    // would block the launch or never end.
    cv::RegularFile::ReadResult read = cv::RegularFile::Read(file, MaxBytes);
    using Status = cv::RegularFile::Status;
    InputScript refused;
    switch (read.status) {
        // A file that was read can still be refused: Parse then returns its own "line N" error.
        case Status::Ok: return Parse(read.text);
        case Status::Missing: refused.error = "no such file"; break;
        case Status::NotRegular: refused.error = "not a file"; break;
        // The shift turns bytes into MiB: 16 << 20 becomes 16 again.
        case Status::TooLarge: refused.error = "larger than " + std::to_string(MaxBytes >> 20) + " MiB"; break;
        case Status::Unreadable: refused.error = read.problem; break;
    }
    return refused;
}

}  // namespace app
