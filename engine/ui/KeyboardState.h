#pragma once
#include <set>
#include <string>
#include <string_view>

namespace cv {

/// Which keys are down, by SDL key name ("Left", "W", "Space"; case does not matter). The
/// application sets them from its key events; controls read them.
class KeyboardState {
public:
    static void SetKey(std::string_view name, bool down);
    static bool IsDown(std::string_view name);
    /// Releases every key (focus lost, tests).
    static void Clear();

private:
    static std::set<std::string>& Down();
};

}  // namespace cv
