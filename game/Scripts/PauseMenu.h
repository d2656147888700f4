#pragma once
#include "core/Behaviour.h"

/// Pause, resume, restart and the way back to the menu, bound to the pause controls. Showing and
/// hiding the pause panel is the controls' own wiring.
class PauseMenu final : public cv::Behaviour {
public:
    /// Freezes the game a tenth of a real second later, so the press itself still draws.
    void OnPauseClick();
    /// Normal speed at once; a freeze still waiting from a pause moments ago follows all the same.
    void OnResumeClick();
    /// A fresh game with the same landing choices, at normal speed.
    void OnRestartButtonClick();
    /// Back to the menu at normal speed; about one exit in seven shows an interstitial ad first.
    void OnMenuButtonClick();

private:
    /// Waits 0.1 s of real time, then sets the time scale to `time`.
    cv::Routine ChangeGameTimeTo(int time);
};
