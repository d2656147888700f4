#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ui/GamepadState.h"

namespace app {

/// One command of an input script, timed in seconds (`at`) or by frame (`on`).
struct InputCommand {
    enum class Kind {
        Joystick, Press, Release, Click, Key, Screenshot, Quit,
        // What the platform reports, as it reached the game: raw pointers, gamepad axes, pause.
        PointerDown, PointerMove, PointerUp, Axis, Pause
    };
    double time = 0.0;   // seconds of run time from the start, 0..InputScript::MaxSeconds
    uint64_t frame = 0;  // for a frame-numbered command: it runs just before this frame
    Kind kind = Kind::Quit;
    std::string name;    // element, key or file
    float x = 0.0f;      // joystick pull, -1..1 (up is positive); pointer in drawable pixels; axis value
    float y = 0.0f;
    bool down = false;   // key state; paused
    bool pad = false;    // a key a gamepad button stands for (its hints show the pad's buttons)
    int64_t pointer = 0; // pointer id: 0 the mouse, 1 and up the fingers
    cv::GamepadAxis axis = cv::GamepadAxis::LeftX;
    int line = 0;

    /// The command as a script writes it, without its `at T` or `on N`; InputScript::Parse reads it
    /// back to the same command.
    std::string Text() const;
};

/// How a recorded run started; each part is set only when the script names it.
struct RecordedStart {
    std::optional<uint32_t> seed;
    std::optional<std::string> scene;
    std::optional<int> planet;
    std::optional<int> upgrade;
    std::optional<int> screenWidth;  // drawable pixels
    std::optional<int> screenHeight;
    /// The run was shown in a window, every frame drawn (a headless run draws its first frame only).
    bool window = false;
    /// The saved progress and settings it started from: the preference file's JSON on one line.
    std::optional<std::string> prefs;
    /// The line that named the scene, for the refusal of one the game lacks.
    int sceneLine = 0;

    /// The lines naming each part that is set, as InputScript::Parse reads them.
    std::string Text() const;
};

/// Where a recording was made: the processor and the game's build. Written as a comment line,
///   # made on PROCESSOR by build ID
/// so that a reader from before it skips the line; a line of that start that says less is a comment.
struct RecordingOrigin {
    std::string processor;
    std::string build;

    /// This executable.
    static RecordingOrigin Here();
    std::string Text() const;
    bool operator==(const RecordingOrigin&) const = default;
};

/// From this frame on, every frame lasts `seconds` (until the next such change).
struct FrameTime {
    uint64_t frame = 0;
    float seconds = 0.0f;

    /// "frame N SECONDS", the seconds written so that they read back bit for bit.
    std::string Text() const;
};

/// Input for windowed and headless runs, one command a line:
///   at T joystick X Y | at T press NAME | at T release NAME | at T click NAME |
///   at T key KEY down|up [pad] | at T screenshot PATH | at T quit   (pad: a gamepad button's key)
/// and, as `--record` writes them, frame-numbered commands that replay a run exactly:
///   on N COMMAND              any command above, run just before frame N (frames count from 0)
///   on N pointer down|move|up ID X Y    a mouse (ID 0) or finger at drawable pixels
///   on N axis AXIS VALUE      a gamepad axis (LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight)
///   on N pause on|off         the game went to the background or came back
///   frame N SECONDS           from frame N on, each frame lasts SECONDS
///   end N                     the run stops after N frames
///   seed N | scene NAME | planet N | upgrade N     how the run started
///   screen W H | window W H   on a headless screen or in a window of W x H drawable pixels (at most
///                             MaxScreenSide a side and MaxScreenPixels in all)
///   prefs JSON                the saved progress and settings (the rest of the line; no comment)
/// '#' starts a comment. Commands run in time or frame order (file order when equal); in a frame the
/// frame-numbered ones come first. KEY is a name SDL knows (it may hold spaces: "Left Shift"); T lies
/// in 0..MaxSeconds and N in 0..MaxFrames.
struct InputScript {
    /// The latest time a command may have: a day. A later one is a slip that would keep a headless
    /// run going for ever.
    static constexpr double MaxSeconds = 24.0 * 60.0 * 60.0;
    /// The latest frame a line may name: a day of frames at a thousand a second.
    static constexpr uint64_t MaxFrames = 86'400'000;
    /// The longest frame a recording may hold.
    static constexpr float MaxFrameSeconds = 60.0f;
    /// The largest script file read.
    static constexpr std::uintmax_t MaxBytes = 16u << 20;
    /// The largest screen a recording may ask for: 8K, standing or lying.
    static constexpr int MaxScreenSide = 7680;
    static constexpr int64_t MaxScreenPixels = int64_t{7680} * 4320;

    std::vector<InputCommand> commands;       // `at`, in time order
    std::vector<InputCommand> frameCommands;  // `on`, in frame order
    std::vector<FrameTime> frameTimes;        // in frame order
    std::optional<uint64_t> endFrame;
    RecordedStart start;
    std::optional<RecordingOrigin> origin;  // where the recording was made, when it says
    std::string error;  // why the script was refused: "line N: ..." for a bad line

    /// A script that sets frame times or an end replays a recorded run: the run follows the
    /// recording's clock and ignores the player's own hands.
    bool Replays() const { return !frameTimes.empty() || endFrame.has_value(); }
    /// A script holding any line that only `--record` writes (a frame-numbered command, a frame time,
    /// the end or part of the start) is a recording, even with lines cut out: it replays on a
    /// throwaway copy of its own saves. A script of timed lines alone plays on the player's saves.
    bool Recorded() const;

    static InputScript Parse(const std::string& text);
    /// Reads a regular file of at most MaxBytes; anything else (a folder, a pipe, a missing file) is
    /// refused with the reason in `error`.
    static InputScript Load(const std::filesystem::path& file);
};

}  // namespace app
