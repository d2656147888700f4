/*
 * Each handler reads its control, writes the value to the store and, where a running service has
 * to react, calls that service afterwards. Start works the other way, from store to controls, with
 * setters that do not notify, so filling the panel writes nothing back. The quality and shake
 * buttons share Outline to keep a single mark per group. A frame rate is converted between slider
 * fraction, stop index and rate by OnFrameRateChange, NearestStop and ShowFrameRate.
 */
#include "SettingsPanel.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "DataBase/DB.h"
#include "Settings/GraphicsQualitySystem.h"
#include "Settings/MusicSystem.h"
#include "Settings/SFX.h"
#include "System/FPSController.h"
#include "core/SceneObject.h"
#include "ui/Outline.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace Menu {

using DataBase::DB;

void SettingsPanel::Start() {
    // ShowFrameRate divides by the number of rates minus one, so a single rate would divide by
    // zero and an empty list would have no stop to show.
    if (frameRates.size() < 2) throw std::logic_error("the settings panel needs at least two frame rates");
    const DB& store = *DB::Access;
    // A stored level other than medium or high is low, as the quality service reads it.
    const int quality = store.GraphicsQuality();
    const bool known = quality == DB::MediumGraphicsQuality || quality == DB::HighGraphicsQuality;
    // The level doubles as the array index, so a stored 7 must be replaced by low before it is
    // used here.
    allGraphicsButtons[static_cast<std::size_t>(known ? quality : DB::LowGraphicsQuality)]->SetEnabled(true);
    musicToggle->SetIsOnWithoutNotify(store.IsMusicOn());
    sfxToggle->SetIsOnWithoutNotify(store.IsSFXOn());
    bruhToggle->SetIsOnWithoutNotify(store.IsBruhModeOn());
    vSyncToggle->SetIsOnWithoutNotify(store.IsVSyncOn());
    rumbleToggle->SetIsOnWithoutNotify(store.IsRumbleOn());
    // A stored strength out of range shakes fully, as the camera reads it.
    const int shake = store.ShakeStrength();
    const bool knownShake = shake == DB::ShakeOff || shake == DB::ShakeLow;
    // The strength is an index too: an unknown value such as 5 marks the full button instead of
    // reading past the array.
    allShakeButtons[static_cast<std::size_t>(knownShake ? shake : DB::ShakeFull)]->SetEnabled(true);
    ShowFrameRate(NearestStop(store.FrameRate()));
}

void SettingsPanel::OnMusicClick() {
    DB::Access->SetIsMusicOn(musicToggle->IsOn());
    MusicSystem::Instance->UpdateState();
}

void SettingsPanel::OnSFXClick() {
    DB::Access->SetIsSFXOn(sfxToggle->IsOn());
    SFX::Instance->UpdateState();
}

void SettingsPanel::OnBruhClick() { DB::Access->SetIsBruhModeOn(bruhToggle->IsOn()); }

void SettingsPanel::OnHighGraphicsChange(cv::Outline& outline) { ChangeGraphics(outline, DB::HighGraphicsQuality); }
void SettingsPanel::OnMediumGraphicsChange(cv::Outline& outline) { ChangeGraphics(outline, DB::MediumGraphicsQuality); }
void SettingsPanel::OnLowGraphicsChange(cv::Outline& outline) { ChangeGraphics(outline, DB::LowGraphicsQuality); }

void SettingsPanel::ChangeGraphics(cv::Outline& outline, int level) {
    GraphicsButtonActivate(outline);
    // Stored before the service is called, because UpdateGraphics is given no level and the
    // service reads it from the store.
    DB::Access->SetGraphicsQuality(level);
    GraphicsQualitySystem::Instance->UpdateGraphics();
}

void SettingsPanel::GraphicsButtonActivate(cv::Outline& outline) { Outline(allGraphicsButtons, outline); }

// Clearing the whole group first means the previous mark need not be known, and choosing the
// marked button again leaves it marked.
void SettingsPanel::Outline(std::array<cv::Ref<cv::Outline>, 3>& marks, cv::Outline& chosen) {
    for (const cv::Ref<cv::Outline>& button : marks) button->SetEnabled(false);
    chosen.SetEnabled(true);
}

void SettingsPanel::OnShakeOffChange(cv::Outline& outline) { ChangeShake(outline, DB::ShakeOff); }
void SettingsPanel::OnShakeLowChange(cv::Outline& outline) { ChangeShake(outline, DB::ShakeLow); }
void SettingsPanel::OnShakeFullChange(cv::Outline& outline) { ChangeShake(outline, DB::ShakeFull); }

void SettingsPanel::ChangeShake(cv::Outline& outline, int strength) {
    Outline(allShakeButtons, outline);
    DB::Access->SetShakeStrength(strength);
}

void SettingsPanel::OnRumbleClick() { DB::Access->SetIsRumbleOn(rumbleToggle->IsOn()); }

void SettingsPanel::OnFrameRateChange() {
    const float last = static_cast<float>(frameRates.size() - 1);
    // With four rates, a slider value of 0.4 gives 1.2 and rounds to stop 1; ShowFrameRate then
    // moves the handle to 1/3.
    const int stop = static_cast<int>(std::lround(frameRateSlider->Value() * last));
    // Moving the handle must not notify, or the change would call this handler again.
    ShowFrameRate(stop);
    const int fps = frameRates[static_cast<std::size_t>(stop)];
    DB::Access->SetFrameRate(fps);
    System::FPSController& controller = *System::FPSController::Instance;
    controller.SetFPS(fps);
    controller.Apply();
}

void SettingsPanel::OnVSyncClick() {
    const bool on = vSyncToggle->IsOn();
    DB::Access->SetIsVSyncOn(on);
    System::FPSController& controller = *System::FPSController::Instance;
    // Only the sync flag changes here; the controller's frame rate is not passed again.
    controller.isVSyncActive = on;
    controller.Apply();
}

// A stored rate that is not in the list still gets a stop. The strict comparison keeps the earlier
// entry on a tie, so with rates 30 and 60 a stored 45 gives stop 0, the lower one.
int SettingsPanel::NearestStop(int fps) const {
    int nearest = 0;
    for (std::size_t i = 1; i < frameRates.size(); ++i)
        if (std::abs(frameRates[i] - fps) < std::abs(frameRates[nearest] - fps)) nearest = static_cast<int>(i);
    return nearest;
}

// The stop must be a valid index into frameRates, since it selects the text directly.
void SettingsPanel::ShowFrameRate(int stop) {
    frameRateSlider->SetValueWithoutNotify(static_cast<float>(stop) / static_cast<float>(frameRates.size() - 1));
    frameRateText->SetText(std::to_string(frameRates[static_cast<std::size_t>(stop)]));
}

}  // namespace Menu
