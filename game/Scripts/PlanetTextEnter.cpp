/*
 * One coroutine, started on the first frame, dresses the label in the localized font and the
 * chosen planet's text, shows it, waits, then hands it to FadeAnimation.
 */
#include "PlanetTextEnter.h"

#include "DataBase/DB.h"
#include "FadeAnimation.h"
#include "Localization/LocalizationManager.h"
#include "core/SceneObject.h"
#include "ui/Text.h"

namespace {
constexpr float ShowSeconds = 4.0f;  // game time
}  // namespace

void PlanetTextEnter::Start() { StartRoutine(ShowDescription()); }

cv::Routine PlanetTextEnter::ShowDescription() {
    co_await cv::WaitFrame{};
    // Without a localized font the label keeps the one it already has.
    if (auto font = Localization::LocalizationManager::Instance->GetLocalizedFont()) planetDescription->SetFont(*font);
    const DataBase::GameData& landing = *DataBase::DB::Access->gameData;
    planetDescription->SetText(landing.planetsDescription.at(static_cast<std::size_t>(landing.ChosenPlanet())));
    cv::SceneObject& shown = planetDescription->Owner();
    shown.SetActive(true);
    co_await cv::WaitSeconds{ShowSeconds};
    shown.GetComponent<FadeAnimation>()->EndFadeAnimText();
}
