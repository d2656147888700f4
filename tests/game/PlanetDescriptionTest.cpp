/*
 * Checks how the four planet descriptions in the game data are filled from the language file,
 * refilled after a switch, and left half done when a key is missing. The fixture writes small
 * language files whose values name their own language and key, so a text such as "de_DE Koita"
 * tells which file it came from. A language service and then the store are created, and a step
 * lets the store fill the texts and subscribe to language changes. The scene tests do the same
 * with the real scenes and the shared game data, over several routes between menu and game.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "Localization/LocalizationManager.h"
#include "platform/DataFolder.h"
#include "scenes/GameDataAsset.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"

namespace {

using DataBase::DB;
using Localization::LocalizationManager;

// In the order of the entries in planetsDescription, which is also the order in which a refresh
// fills them.
constexpr std::array<const char*, 4> kPlanetKeys{"Sayen", "Eokcon", "Getkra", "Koita"};

/// A menu-like scene: the language service, then the store, over a temporary data folder whose
/// planet texts read "<language> <key>".
class PlanetDescriptionTest : public cv::test::GameTest {
protected:
    PlanetDescriptionTest() : previousRoot_(cv::DataFolder::Root()) {
        cv::DataFolder::SetRoot(data_.Path());
        std::filesystem::create_directories(data_.Path() / "Languages");
        for (const char* language : {"en_US", "de_DE"}) WriteLanguage(language, {"Sayen", "Eokcon", "Getkra", "Koita"});
        store.SetString(LocalizationManager::LanguageKey, "en_US");
    }
    // The root is moved back before the temporary folder, a member, is destroyed.
    ~PlanetDescriptionTest() override { cv::DataFolder::SetRoot(previousRoot_); }

    // Replaces the whole file, so a second call with fewer keys takes entries away. For de_DE and
    // Sayen the item is key "Sayen" with value "de_DE Sayen".
    void WriteLanguage(const std::string& language, const std::vector<std::string>& keys) {
        nlohmann::json items = nlohmann::json::array();
        for (const std::string& key : keys) items.push_back({{"key", key}, {"value", language + " " + key}});
        cv::test::WriteBytes(data_.Path() / "Languages" / (language + ".json"), nlohmann::json{{"items", items}}.dump());
    }

    // The store works on this fixture's game data through the pointer. The texts are there only
    // after the step.
    LocalizationManager& StartMenu() {
        LocalizationManager& service = engine.CreateObject("Localization").AddComponent<LocalizationManager>();
        engine.CreateObject("DataBase").AddComponent<DB>(&gameData);
        Step();
        return service;
    }

    // Takes a language for each entry, so a refresh that stopped halfway can be written down:
    // de_DE, de_DE, en_US, en_US expects "en_US Getkra" in third place.
    std::array<std::string, 4> Expected(const std::array<const char*, 4>& languageOfEntry) const {
        std::array<std::string, 4> texts;
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::string(languageOfEntry[i]) + " " + kPlanetKeys[i];
        return texts;
    }

    DataBase::GameData gameData;

private:
    cv::test::TempFolder data_;
    std::filesystem::path previousRoot_;
};

TEST_F(PlanetDescriptionTest, FilledAtStartAndRefreshedOnEverySwitch) {
    LocalizationManager& service = StartMenu();
    EXPECT_EQ(gameData.planetsDescription, Expected({"en_US", "en_US", "en_US", "en_US"}));
    // No step follows: the switch calls the store's subscription before it returns.
    service.SetCurrentLanguage("de_DE");
    EXPECT_EQ(gameData.planetsDescription, Expected({"de_DE", "de_DE", "de_DE", "de_DE"}));
}

TEST_F(PlanetDescriptionTest, MissingGetkraStopsTheRefreshAtThatEntry) {
    LocalizationManager& service = StartMenu();
    // The German file loses Getkra after the English texts are in place. The refresh writes Sayen
    // and Eokcon, then throws at Getkra, so Koita keeps its English text although the file has it.
    WriteLanguage("de_DE", {"Sayen", "Eokcon", "Koita"});
    EXPECT_THROW(service.SetCurrentLanguage("de_DE"), std::out_of_range);
    EXPECT_EQ(gameData.planetsDescription, Expected({"de_DE", "de_DE", "en_US", "en_US"}));
}

TEST_F(PlanetDescriptionTest, ANewerServiceTakesTheStoreOverAndTheOldOneLetsItGo) {
    LocalizationManager& first = StartMenu();
    // The first service is still alive here. The step gives the store a frame to move its
    // subscription to the newer one.
    LocalizationManager& later = engine.CreateObject("Localization").AddComponent<LocalizationManager>();
    Step();
    EXPECT_EQ(first.OnLanguageChanged.Count(), 0u);
    EXPECT_EQ(later.OnLanguageChanged.Count(), 1u) << "one subscription, however many frames pass";
    later.SetCurrentLanguage("de_DE");
    EXPECT_EQ(gameData.planetsDescription, Expected({"de_DE", "de_DE", "de_DE", "de_DE"}));
}

/// The real scenes over the same data folder; the store is the one the menu (or the app) creates.
class PlanetDescriptionSceneTest : public PlanetDescriptionTest {
protected:
    PlanetDescriptionSceneTest() {
        // The scenes' labels look up their own keys too: every key of the shipped English file.
        for (const char* language : {"en_US", "de_DE"}) WriteLanguage(language, ShippedKeys());
        scenes::RegisterAll(engine);
        // The real scenes use this shared object and not the fixture's own game data, so texts
        // left by an earlier test are emptied.
        scenes::GameDataAsset().planetsDescription = {};
    }
    /// The first call starts the run in that scene, as the app does; later ones load it from a frame.
    void Load(const std::string& scene) {
        if (engine.ActiveSceneName().empty()) {
            // The menu brings the store with it. A run that starts in another scene needs it made
            // beforehand.
            if (scene != "Menu") scenes::EnsureStore(engine);
            engine.LoadSceneNow(scene);
        } else {
            engine.LoadScene(scene);
            Step();  // the frame at whose end the scene is loaded
        }
        Step();  // the scene's first frame
    }
    const std::array<std::string, 4>& Descriptions() const { return scenes::GameDataAsset().planetsDescription; }

    // Read from the source tree, because the data root points to the temporary folder by now.
    static std::vector<std::string> ShippedKeys() {
        const auto file = std::filesystem::path(CV_SOURCE_TESTDATA_DIR).parent_path().parent_path() / "data" / "Languages" / "en_US.json";
        const nlohmann::json english = nlohmann::json::parse(cv::test::ReadBytes(file));
        std::vector<std::string> keys;
        for (const auto& item : english["items"]) keys.push_back(item["key"]);
        return keys;
    }
};

struct Route {
    const char* name;
    std::vector<const char*> scenes;
};

// GoogleTest finds this by its name and prints the route's name instead of the bytes of the
// struct.
void PrintTo(const Route& r, std::ostream* os) { *os << r.name; }

class SceneRouteTest : public PlanetDescriptionSceneTest, public ::testing::WithParamInterface<Route> {};

TEST_P(SceneRouteTest, ASwitchInTheLastSceneReachesTheDescriptions) {
    for (const char* scene : GetParam().scenes) Load(scene);
    ASSERT_EQ(Descriptions(), Expected({"en_US", "en_US", "en_US", "en_US"}));
    // Instance is the service of the scene loaded last. The texts change only if the store has
    // followed it there, also when it was created several scenes earlier.
    LocalizationManager::Instance->SetCurrentLanguage("de_DE");
    EXPECT_EQ(Descriptions(), Expected({"de_DE", "de_DE", "de_DE", "de_DE"}));
}

INSTANTIATE_TEST_SUITE_P(Routes, SceneRouteTest,
                         ::testing::Values(Route{"Menu", {"Menu"}}, Route{"StartedInGame", {"Game"}},
                                           Route{"MenuGame", {"Menu", "Game"}},
                                           Route{"MenuGameMenu", {"Menu", "Game", "Menu"}},
                                           Route{"StartedInGameThenMenu", {"Game", "Menu"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanetDescriptionSceneTest, TheNextScenesServiceRefillsTheTextsOnItsFirstFrame) {
    Load("Menu");
    // The language changes behind the menu's back; the game's service loads it.
    store.SetString(LocalizationManager::LanguageKey, "de_DE");
    // Nothing calls a switch here. The texts turn German because the game's service reads the
    // stored language and the store refills from it on the scene's first frame.
    Load("Game");
    EXPECT_EQ(Descriptions(), Expected({"de_DE", "de_DE", "de_DE", "de_DE"}));
}

TEST_F(PlanetDescriptionSceneTest, AMissingKeyStopsTheRefillOfTheNextScene) {
    Load("Menu");
    WriteLanguage("de_DE", {"Sayen", "Eokcon", "Koita"});
    store.SetString(LocalizationManager::LanguageKey, "de_DE");
    // Emptied so that the line found below must come from this load.
    errors.clear();
    Load("Game");
    EXPECT_EQ(Descriptions(), Expected({"de_DE", "de_DE", "en_US", "en_US"}));
    // A direct switch throws to its caller, but here the refill runs inside a frame and the
    // failure ends up in the error log. The first two texts are already German by then, the other
    // two remain English.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find(R"(Localization text with key "Getkra" not found)") != std::string::npos;
    })) << "logged, and the game goes on";
}

}  // namespace
