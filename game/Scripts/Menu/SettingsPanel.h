#pragma once
#include <array>
#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Outline;
class Slider;
class Text;
class Toggle;
}  // namespace cv

namespace Menu {

/// The settings panel's controls: shows the stored settings when the panel is first shown, writes
/// every change into the store at once and tells the service concerned to apply it. The panel keeps
/// no settings of its own; there is no confirm or cancel step.
class SettingsPanel final : public cv::Behaviour {
public:
    /// One outline per quality button in quality order (low, medium, high); the enabled one marks
    /// the current quality. Built disabled.
    std::array<cv::Ref<cv::Outline>, 3> allGraphicsButtons;
    /// The same for the screen shake strengths, in strength order (off, low, full).
    std::array<cv::Ref<cv::Outline>, 3> allShakeButtons;
    cv::Ref<cv::Toggle> musicToggle;
    cv::Ref<cv::Toggle> sfxToggle;
    cv::Ref<cv::Toggle> bruhToggle;

    /// The frame-rate slider, range 0..1 with one stop per entry of frameRates, evenly spread.
    cv::Ref<cv::Slider> frameRateSlider;
    /// Frames per second at the slider's stops, ascending; at least two.
    std::vector<int> frameRates;
    /// Shows the chosen frames per second.
    cv::Ref<cv::Text> frameRateText;
    /// Display synchronisation on or off.
    cv::Ref<cv::Toggle> vSyncToggle;
    /// Gamepad rumble on or off.
    cv::Ref<cv::Toggle> rumbleToggle;

    /// First frame (the panel first shown): outlines the stored quality and shake strength and sets
    /// the switches and the frame rate to the stored values, without calling the handlers.
    void Start() override;

    /// Bound to the toggles' changes; each reads its toggle's new state, stores it and applies it.
    void OnMusicClick();
    void OnSFXClick();
    /// Stored only: the joke mode shows where it is read, in the next game.
    void OnBruhClick();

    /// Bound to the quality buttons, each passing its own outline: outline it alone, store the
    /// level (2, 1, 0) and apply it. The level already chosen is applied again.
    void OnHighGraphicsChange(cv::Outline& outline);
    void OnMediumGraphicsChange(cv::Outline& outline);
    void OnLowGraphicsChange(cv::Outline& outline);

    /// Bound to the slider's change: moves it onto the nearest stop, stores that frame rate and
    /// applies it at once.
    void OnFrameRateChange();
    /// Bound to the sync toggle's change: stores the state and applies it at once.
    void OnVSyncClick();
    /// Bound to the rumble toggle's change: stores the state, which the next jolt reads.
    void OnRumbleClick();
    /// Bound to the shake buttons, each passing its own outline: outline it alone and store the
    /// strength, which the next shake reads.
    void OnShakeOffChange(cv::Outline& outline);
    void OnShakeLowChange(cv::Outline& outline);
    void OnShakeFullChange(cv::Outline& outline);

private:
    void GraphicsButtonActivate(cv::Outline& outline);
    void ChangeShake(cv::Outline& outline, int strength);
    /// Enables `chosen` alone of `marks`.
    static void Outline(std::array<cv::Ref<cv::Outline>, 3>& marks, cv::Outline& chosen);
    void ChangeGraphics(cv::Outline& outline, int level);
    /// The stop whose frame rate is nearest to `fps`.
    int NearestStop(int fps) const;
    /// Places the slider on the stop and writes its rate, without telling the slider's listeners.
    void ShowFrameRate(int stop);
};

}  // namespace Menu
