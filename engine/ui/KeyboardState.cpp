#include "ui/KeyboardState.h"

#include <algorithm>
#include <cctype>

#include "core/Engine.h"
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

/// The running engine's keys; none while no engine runs, when no frame could see a press anyway.
KeyTable* Keys() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Keys() : nullptr;
}

KeyPress* Find(std::string_view name) {
    KeyTable* keys = Keys();
    if (!keys) return nullptr;
    const auto found = keys->find(Lower(name));
    return found == keys->end() ? nullptr : &found->second;
}
}  // namespace

void KeyboardState::SetKey(std::string_view name, bool down) {
    if (!down) {
        // Letting go keeps the press, so a tap shorter than a frame still reaches the next one.
        if (KeyPress* key = Find(name)) key->down = false;
        return;
    }
    KeyTable* keys = Keys();
    if (!keys) return;
    KeyPress& key = (*keys)[Lower(name)];
    if (!key.down) key.pressFrame = NextFrame();
    key.down = true;
}

bool KeyboardState::IsDown(std::string_view name) {
    const KeyPress* key = Find(name);
    return key && (key->down || key->pressFrame == Time::FrameCount());
}

bool KeyboardState::WentDown(std::string_view name) {
    const KeyPress* key = Find(name);
    return key && key->pressFrame == Time::FrameCount();
}

void KeyboardState::Take(std::string_view name) {
    if (KeyPress* key = Find(name); key && key->pressFrame == Time::FrameCount()) key->pressFrame = 0;
}

void KeyboardState::Clear() {
    if (KeyTable* keys = Keys()) keys->clear();
    SetHand(InputHand::Pointer);
}

void KeyboardState::SetHand(InputHand hand) {
    if (Engine* engine = Engine::Current()) engine->Hand() = hand;
}

InputHand KeyboardState::LastHand() {
    Engine* engine = Engine::Current();
    return engine ? engine->Hand() : InputHand::Pointer;
}

}  // namespace cv
