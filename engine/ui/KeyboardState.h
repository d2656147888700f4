#pragma once
#include <string_view>

#include "core/KeyTable.h"

namespace cv {

/// Which keys are down, by SDL key name ("Left", "W", "Space"; case does not matter). The
/// application sets them from its key events between frames; controls read them during a frame.
/// A tap shorter than a frame still counts: the frame after a press sees the key go down and held,
/// even when it was let go before that frame ran. The keys are the running engine's (Engine::Keys),
/// so a press never outlives the engine whose frames it was meant for.
class KeyboardState {
public:
    static void SetKey(std::string_view name, bool down);
    /// Held now, or pressed since the previous frame.
    static bool IsDown(std::string_view name);
    /// Pressed since the previous frame: true for that one frame only (however short the press, and
    /// again for a key let go and pressed anew in between).
    static bool WentDown(std::string_view name);
    /// The press this frame is handled: WentDown answers false for the rest of the frame.
    static void Take(std::string_view name);
    /// Releases every key (focus lost, tests); the hand goes back to the pointer.
    static void Clear();

    /// The hand the latest input came from; set by the application with each input it passes on,
    /// read by the key hints beside the controls. A pointer while no engine runs.
    static void SetHand(InputHand hand);
    static InputHand LastHand();
};

}  // namespace cv
