/*
 * Holds a planet and an upgrade choice while the player browses, and hands both to the store's
 * game data when a landing starts. Clicks reach PlanetChoose and UpgradeChoose, which clear the
 * old highlight before the Activate methods set the new one and update the pictures. Start has to
 * run first, as it finds the outlines, sets the default choices and subscribes to language
 * changes. The upgrade described is tracked apart from the upgrade chosen, because a deselected
 * one keeps its text on screen.
 */
#include "LandingSettings.h"

#include "DataBase/DB.h"
#include "Localization/LocalizationManager.h"
#include "Planet.h"
#include "System/SceneLoader.h"
#include "Upgrade.h"
#include "ads/InterAd.h"
#include "core/Random.h"
#include "core/SceneObject.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Outline.h"
#include "ui/Text.h"

namespace Menu {

namespace {
constexpr const char* GameScene = "Game";
}  // namespace

void LandingSettings::Start() {
    _landBtnOutline = landPageButton->GetComponent<cv::Outline>();
    _inventoryBtnOutline = inventoryPageButton->GetComponent<cv::Outline>();
    _landBtnOutline->SetEnabled(true);
    _inventoryBtnOutline->SetEnabled(false);
    _chosenPlanet = random;
    // Called on the entry itself, not through ActivateUpgrade, so the description stays untouched
    // and _describedUpgrade stays empty until a click.
    withoutUpgrade->ActivateUpgrade();
    selectedUpgrade->SetEnabled(false);
    _chosenUpgrade = withoutUpgrade;
    _languageService = Localization::LocalizationManager::Instance;
    _languageService->OnLanguageChanged.Subscribe({*this, &LandingSettings::RefreshDescription});
}

void LandingSettings::OnDestroy() {
    // The reference is empty if Start never ran; otherwise the pair passed must match the one
    // subscribed there.
    if (auto* service = _languageService.Get())
        service->OnLanguageChanged.Unsubscribe({*this, &LandingSettings::RefreshDescription});
}

void LandingSettings::StartLanding() {
    if (loader->IsLoading()) return;
    // A scene without the ad service (a designer's test scene) lands without the ad.
    if (cv::Random::Range(0, AdOneIn) == 0)
        if (InterAd* ad = InterAd::Instance.Get()) ad->ShowAd();
    DataBase::GameData& landing = *DataBase::DB::Access->gameData;
    landing.SetChosenPlanet(_chosenPlanet->planetID);
    // ActivateUpgrade remembers locked entries too, so availability is checked here: choosing a
    // locked upgrade 3 still stores -1.
    Upgrade* taken = _chosenUpgrade && _chosenUpgrade->isAvailable ? _chosenUpgrade.Get() : withoutUpgrade.Get();
    landing.chosenUpgrade = taken->upgradeID;
    loader->Load(GameScene, *loadingPanel, LoadingSeconds);
}

void LandingSettings::OnLandPageButtonClick() {
    landPage->SetActive(true);
    StartRoutine(OpenPage(true));
    _landBtnOutline->SetEnabled(true);
    _inventoryBtnOutline->SetEnabled(false);
}

void LandingSettings::OnInventoryPageButtonClick() {
    inventoryPage->SetActive(true);
    StartRoutine(OpenPage(false));
    _inventoryBtnOutline->SetEnabled(true);
    _landBtnOutline->SetEnabled(false);
}

cv::Routine LandingSettings::OpenPage(bool isLand) {
    landPageButton->SetEnabled(false);
    inventoryPageButton->SetEnabled(false);
    co_await cv::WaitSeconds{PageChangeSeconds};
    landPageButton->SetEnabled(true);
    inventoryPageButton->SetEnabled(true);
    // Only the other page's button stays clickable: with isLand true, land is off and inventory is
    // on.
    landPageButton->SetInteractable(!isLand);
    inventoryPageButton->SetInteractable(isLand);
}

void LandingSettings::PlanetChoose(Planet& planet) {
    // Entries are compared by object name, so each planet's object needs its own.
    if (_chosenPlanet && _chosenPlanet->Owner().Name() == planet.Owner().Name()) return;
    if (_chosenPlanet) _chosenPlanet->DeactivatePlanet();
    ActivatePlanet(planet);
}

void LandingSettings::ActivatePlanet(Planet& planet) {
    planet.ActivatePlanet();
    if (!planet.icon.empty()) {
        chosenPlanetImage->SetPicture(planet.icon);
        chosenPlanetImage->SetColor(cv::Color::White());
        randPlanetShow->SetActive(false);
    } else {
        // The previous picture stays set under the black tint; choosing a planet with an icon
        // restores white.
        chosenPlanetImage->SetColor(cv::Color::Black());
        randPlanetShow->SetActive(true);
    }
    _chosenPlanet = &planet;
}

void LandingSettings::UpgradeChoose(Upgrade& upgrade) {
    if (_chosenUpgrade && _chosenUpgrade->Owner().Name() == upgrade.Owner().Name()) {
        upgrade.DeactivateUpgrade();
        Describe(upgrade);
        // Emptied so that the next click on this entry chooses it again.
        _chosenUpgrade = nullptr;
        return;
    }
    if (_chosenUpgrade) _chosenUpgrade->DeactivateUpgrade();
    ActivateUpgrade(upgrade);
}

void LandingSettings::ActivateUpgrade(Upgrade& upgrade) {
    upgrade.ActivateUpgrade();
    Describe(upgrade);
    _chosenUpgrade = &upgrade;
    // A locked entry is highlighted and described, but the icon shown stays as it was.
    if (!upgrade.isAvailable) return;
    if (upgrade.upgradeID == -1) {
        selectedUpgrade->SetEnabled(false);
    } else {
        selectedUpgrade->SetEnabled(true);
        selectedUpgrade->SetPicture(upgrade.GetIcon());
    }
}

void LandingSettings::Describe(Upgrade& upgrade) {
    description->SetText(upgrade.description);
    _describedUpgrade = &upgrade;
}

void LandingSettings::RefreshDescription() {
    Upgrade* shown = _describedUpgrade.Get();
    // Before the first click there is no entry to read again.
    if (!shown) return;
    // Read again here: the entry's own subscription may come after this one.
    shown->UpdateDescription();
    description->SetText(shown->description);
}

}  // namespace Menu
