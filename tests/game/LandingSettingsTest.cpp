/*
 * Drives the landing setup by taps and reads the result back from the game data that landing
 * writes, so these tests cover the path from a click to the stored choice as well as what the
 * panel shows. OpenLanding sets the locks and must come first; the upgrade entries are tapped
 * after OpenInventory, and Land comes last, since the stored choice is read only after it. Several
 * tests open the menu repeatedly within one run, so each round sets its own starting state.
 */
#include <set>
#include <string>

#include "Localization/LocalizationManager.h"
#include "Menu/Upgrade.h"
#include "MenuTestScene.h"
#include "core/Random.h"
#include "ui/Image.h"
#include "ui/Outline.h"
#include "ui/Text.h"

namespace {

using DataBase::DB;

/// The landing setup of the real menu, opened with play; upgrades 0 and 1 may be unlocked in the store.
class LandingSettingsTest : public cv::test::MenuTestScene {
protected:
    void OpenLanding(bool unlocked = false) {
        // The store is kept across menu visits; a later visit finds the first one.
        for (int i = 0; i < 2; ++i) store.SetInt("IsUpgradeReached" + std::to_string(i), unlocked ? 1 : 0);
        // Access can still be null before the first menu visit, and then the store alone carries
        // the locks. Once it exists, it is set directly, so a later round does not keep the locks
        // of the round before.
        if (DB::Access)
            for (int i = 0; i < 2; ++i) DB::Access->SetUpgradeReachedStatus(i, unlocked);
        OpenMenu();
        Tap("PlayButton");
        Step(10);
    }
    void OpenInventory() {
        Tap("InventoryPageButton");
        StepSeconds(0.75f);
    }
    /// Lands; the choices are written at once.
    void Land() { Tap("LandButton"); }
    int LandedUpgrade() const { return DB::Access->gameData->chosenUpgrade; }
    bool Highlighted(const std::string& planet) { return Named(planet).GetComponent<cv::Outline>()->Enabled(); }
    cv::Image& SelectedUpgrade() { return *Named("SelectedUpgrade").GetComponent<cv::Image>(); }
    std::string Description() { return Named("UpgradeDescription").GetComponent<cv::Text>()->GetText(); }
};

// Upgrades are unlocked here so that -1 means none was picked, not that a lock refused one. The
// fixed seeds, set before the menu opens, make the eight landings the same in each run.
TEST_F(LandingSettingsTest, LandingUntouchedTakesARandomPlanetAndNoUpgrade) {
    std::set<int> planets;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        cv::Random::Seed(seed);
        OpenLanding(true);
        EXPECT_TRUE(Highlighted("PlanetRandom"));
        EXPECT_TRUE(Shown("RandomPlanetMark"));
        Land();
        planets.insert(DB::Access->gameData->ChosenPlanet());
        EXPECT_EQ(LandedUpgrade(), -1);
    }
    EXPECT_GT(planets.size(), 1u) << "eight random landings all on one planet";
    for (int planet : planets) EXPECT_TRUE(planet >= 0 && planet <= 3) << planet;
}

TEST_F(LandingSettingsTest, AChosenPlanetClickedAgainStaysChosen) {
    OpenLanding();
    Tap("Planet2");
    Tap("Planet2");
    EXPECT_TRUE(Highlighted("Planet2"));
    EXPECT_FALSE(Highlighted("PlanetRandom"));
    EXPECT_FALSE(Shown("RandomPlanetMark"));
    const cv::Image& chosen = *Named("ChosenPlanet").GetComponent<cv::Image>();
    EXPECT_EQ(chosen.Picture(), "sprites/planets/getkra/portrait.svg");
    EXPECT_EQ(chosen.GetColor(), cv::Color::White());
    Tap("PlanetRandom");
    EXPECT_EQ(chosen.GetColor(), cv::Color::Black()) << "the random planet shows as a dark shape";
    EXPECT_TRUE(Shown("RandomPlanetMark"));
}

TEST_F(LandingSettingsTest, TheUpgradeLandedDependsOnItsLockAndOnDeselection) {
    struct Case {
        const char* what;
        bool unlocked;
        int clicks;
        int landed;
        bool iconShown;
    };
    // One click on an unlocked entry lands upgrade 1. A second click takes the choice back, so -1
    // is landed, yet the icon stays visible; only the locked entry never shows it.
    for (const Case& c : {Case{"locked", false, 1, -1, false}, Case{"unlocked", true, 1, 1, true},
                          Case{"clicked twice", true, 2, -1, true}}) {
        OpenLanding(c.unlocked);
        OpenInventory();
        for (int i = 0; i < c.clicks; ++i) Tap("Upgrade1");
        EXPECT_EQ(SelectedUpgrade().Enabled(), c.iconShown) << c.what;
        if (c.iconShown) {
            EXPECT_EQ(SelectedUpgrade().Picture(), "sprites/ui/upgrades/quality_materials.svg") << c.what;
        }
        EXPECT_EQ(Named("Upgrade1").GetComponent<Menu::Upgrade>()->lockObj->ActiveSelf(), !c.unlocked) << c.what;
        Land();
        EXPECT_EQ(LandedUpgrade(), c.landed) << c.what;
    }
}

// The selection is compared by object name, so renaming Upgrade1 makes its click a deselection of
// Upgrade0. The tap goes through the reference because two objects now share the name.
TEST_F(LandingSettingsTest, AnotherEntryOfTheSameNameCountsAsASecondClick) {
    OpenLanding(true);
    OpenInventory();
    Tap("Upgrade0");
    cv::SceneObject& other = Named("Upgrade1");
    other.SetName("Upgrade0");
    Tap(other);
    EXPECT_FALSE(other.GetComponent<Menu::Upgrade>()->outline->ActiveSelf());
    Land();
    EXPECT_EQ(LandedUpgrade(), -1);
}

TEST_F(LandingSettingsTest, ThePageButtonsIgnoreClicksForSevenTenthsOfASecond) {
    OpenLanding();
    Tap("InventoryPageButton");
    StepSeconds(0.6f);
    Tap("LandPageButton");
    EXPECT_FALSE(Named("LandPageButton").GetComponent<cv::Outline>()->Enabled()) << "ignored while the page changes";
    // The clock stands at about 0.75 seconds after the first tap, past the 0.7 limit. This also
    // shows that the ignored tap did not restart the wait, as only 0.15 seconds have passed since
    // it.
    StepSeconds(0.15f);
    Tap("LandPageButton");
    EXPECT_TRUE(Named("LandPageButton").GetComponent<cv::Outline>()->Enabled());
    EXPECT_TRUE(Shown("LandPage"));
}

// The panel's text follows the language at once, like every other text: after a click, after a
// deselection (the text of the entry clicked last stays), and before any click (nothing to show).
TEST_F(LandingSettingsTest, ALanguageSwitchRewritesTheEntriesAndThePanelTextAtOnce) {
    struct Case {
        const char* what;
        int clicks;
        const char* shownKey;  // nullptr: the panel shows nothing
    };
    // The key number is one above the entry's: Upgrade1 shows U2 and Upgrade2 shows U3.
    for (const Case& c : {Case{"chosen", 1, "U2"}, Case{"deselected", 2, "U2"}, Case{"nothing clicked", 0, nullptr}}) {
        SCOPED_TRACE(c.what);
        // The round before ended in German, so English is asked for again before the menu opens.
        store.SetString("Language", "en_US");
        OpenLanding();
        OpenInventory();
        auto& service = *Localization::LocalizationManager::Instance;
        for (int i = 0; i < c.clicks; ++i) Tap("Upgrade1");
        service.SetCurrentLanguage("de_DE");
        EXPECT_EQ(Named("Upgrade2").GetComponent<Menu::Upgrade>()->description, service.GetLocalizedValue("U3"));
        EXPECT_EQ(Description(), c.shownKey ? service.GetLocalizedValue(c.shownKey) : "");
        Tap("Upgrade2");
        EXPECT_EQ(Description(), service.GetLocalizedValue("U3"));
    }
}

}  // namespace
