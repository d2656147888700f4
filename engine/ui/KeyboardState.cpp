#include "ui/KeyboardState.h"

#include <algorithm>
#include <cctype>

namespace cv {

namespace {
std::string Lower(std::string_view name) {
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

std::set<std::string>& KeyboardState::Down() {
    static std::set<std::string> down;
    return down;
}

void KeyboardState::SetKey(std::string_view name, bool down) {
    if (down)
        Down().insert(Lower(name));
    else
        Down().erase(Lower(name));
}

bool KeyboardState::IsDown(std::string_view name) { return Down().count(Lower(name)) > 0; }

void KeyboardState::Clear() { Down().clear(); }

}  // namespace cv
