#pragma once
#include "core/Behaviour.h"

/// Starts the game over with the same landing choices; bound to the restart control of the
/// game-over panel.
class GameRestart final : public cv::Behaviour {
public:
    /// Loads "Game" again at the end of the frame, at normal speed whatever froze the game before.
    void Restart();
};
