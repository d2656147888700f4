#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace cv {

/// One key as the frames of an engine see it.
struct KeyPress {
    bool down = false;
    uint64_t pressFrame = 0;  // the frame that sees the latest press (frames count from 1)
};

/// The keys of one engine's run, by lower-case name. Press frames are that engine's frame numbers,
/// which start again at 1 with every engine, so the table belongs to the engine: a key pressed in
/// one run is never seen as pressed by the frames of the next.
using KeyTable = std::map<std::string, KeyPress, std::less<>>;

/// What the player last played with: a pointer (touch or mouse), the keyboard or a gamepad.
enum class InputHand : uint8_t { Pointer, Keyboard, Gamepad };

}  // namespace cv
