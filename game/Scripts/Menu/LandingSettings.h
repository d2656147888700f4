#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Button;
class Image;
class Outline;
class SceneObject;
class Text;
}  // namespace cv

namespace Localization {
class LocalizationManager;
}
namespace System {
class SceneLoader;
}

namespace Menu {

class Planet;
class Upgrade;

/// The landing setup: a planet (or a random one) on the land page, an upgrade on the inventory
/// page, and the landing that hands both to the game scene.
class LandingSettings final : public cv::Behaviour {
public:
    /// Seconds the page buttons ignore clicks after a page change.
    static constexpr float PageChangeSeconds = 0.7f;
    /// Game seconds the loading panel shows before the game scene loads.
    static constexpr float LoadingSeconds = 2.0f;
    /// One landing in this many shows an interstitial ad.
    static constexpr int AdOneIn = 3;

    // Set in the scene.
    cv::Ref<cv::SceneObject> loadingPanel;
    /// Shows the loading panel and loads the game; on an object no panel hides, so closing the
    /// landing panel meanwhile cannot stop the load.
    cv::Ref<System::SceneLoader> loader;
    /// Shows the description of the upgrade clicked last.
    cv::Ref<cv::Text> description;
    /// Marker shown while the random planet is chosen.
    cv::Ref<cv::SceneObject> randPlanetShow;
    /// The chosen upgrade's icon.
    cv::Ref<cv::Image> selectedUpgrade;
    cv::Ref<cv::Button> landPageButton;
    cv::Ref<cv::Button> inventoryPageButton;
    cv::Ref<cv::Image> chosenPlanetImage;
    cv::Ref<cv::SceneObject> landPage;
    cv::Ref<cv::SceneObject> inventoryPage;
    /// The random-planet entry (planetID -1) and the no-upgrade entry (upgradeID -1).
    cv::Ref<Planet> random;
    cv::Ref<Upgrade> withoutUpgrade;

    /// First frame: marks the land page, chooses the random planet and no upgrade, and follows the
    /// language so the description shown is always in the current one.
    void Start() override;
    /// Leaves the language service it followed.
    void OnDestroy() override;

    /// Writes the choices into the landing choices, shows an ad one landing in three, then the
    /// loading panel for 2 s of game time, and loads "Game". A locked or deselected upgrade lands as -1.
    /// Once the load is under way, a second landing does nothing: one visit lands once, with one draw.
    void StartLanding();
    /// Opens the land page; the page buttons ignore clicks for 0.7 s.
    void OnLandPageButtonClick();
    /// Opens the inventory page; the page buttons ignore clicks for 0.7 s.
    void OnInventoryPageButtonClick();
    /// Highlights the planet and shows it (black, with the random marker, for the random entry);
    /// the planet already chosen (same object name) changes nothing.
    void PlanetChoose(Planet& planet);
    /// Highlights the upgrade and shows its description, and its icon when it is unlocked; a second
    /// click on the chosen one (same object name) deselects it.
    void UpgradeChoose(Upgrade& upgrade);

private:
    cv::Routine OpenPage(bool isLand);
    void ActivatePlanet(Planet& planet);
    void ActivateUpgrade(Upgrade& upgrade);
    /// Shows the upgrade's description and remembers whose it is.
    void Describe(Upgrade& upgrade);
    /// After a language change: the description shown, read again in the new language.
    void RefreshDescription();

    cv::Ref<cv::Outline> _landBtnOutline;
    cv::Ref<cv::Outline> _inventoryBtnOutline;
    /// Never empty after the first frame.
    cv::Ref<Planet> _chosenPlanet;
    /// Empty after a deselection.
    cv::Ref<Upgrade> _chosenUpgrade;
    /// The entry whose description the panel shows (the one clicked last); empty before any click.
    cv::Ref<Upgrade> _describedUpgrade;
    cv::Ref<Localization::LocalizationManager> _languageService;
};

}  // namespace Menu
