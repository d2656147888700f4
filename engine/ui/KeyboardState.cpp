#include "ui/KeyboardState.h"

#include <algorithm>
#include <cctype>

#include "core/Time.h"

namespace cv {

namespace {
std::string Lower(std::string_view name) {
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

/// Events arrive between frames (or during one, from a script): the next frame to begin is the one
/// that sees them.
uint64_t NextFrame() { return Time::FrameCount() + 1; }
}  // namespace

std::map<std::string, KeyboardState::Key>& KeyboardState::Keys() {
    static std::map<std::string, Key> keys;
    return keys;
}

const KeyboardState::Key* KeyboardState::Find(std::string_view name) {
    const auto found = Keys().find(Lower(name));
    return found == Keys().end() ? nullptr : &found->second;
}

void KeyboardState::SetKey(std::string_view name, bool down) {
    if (!down) {
        // Letting go keeps the press, so a tap shorter than a frame still reaches the next one.
        if (const auto found = Keys().find(Lower(name)); found != Keys().end()) found->second.down = false;
        return;
    }
    Key& key = Keys()[Lower(name)];
    if (!key.down) key.pressFrame = NextFrame();
    key.down = true;
}

bool KeyboardState::IsDown(std::string_view name) {
    const Key* key = Find(name);
    return key && (key->down || key->pressFrame == Time::FrameCount());
}

bool KeyboardState::WentDown(std::string_view name) {
    const Key* key = Find(name);
    return key && key->pressFrame == Time::FrameCount();
}

void KeyboardState::Take(std::string_view name) {
    if (const auto found = Keys().find(Lower(name)); found != Keys().end() && found->second.pressFrame == Time::FrameCount())
        found->second.pressFrame = 0;
}

void KeyboardState::Clear() { Keys().clear(); }

}  // namespace cv
