#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <string>

#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "Localization/LocalizationManager.h"
#include "platform/DataFolder.h"
#include "support/GameTest.h"

namespace {

using DataBase::DB;
using Localization::LocalizationManager;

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
    ~PlanetDescriptionTest() override { cv::DataFolder::SetRoot(previousRoot_); }

    void WriteLanguage(const std::string& language, std::initializer_list<const char*> keys) {
        nlohmann::json items = nlohmann::json::array();
        for (const char* key : keys) items.push_back({{"key", key}, {"value", language + " " + key}});
        cv::test::WriteBytes(data_.Path() / "Languages" / (language + ".json"), nlohmann::json{{"items", items}}.dump());
    }

    LocalizationManager& StartMenu() {
        LocalizationManager& service = engine.CreateObject("Localization").AddComponent<LocalizationManager>();
        engine.CreateObject("DataBase").AddComponent<DB>(&gameData);
        Step();
        return service;
    }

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
    service.SetCurrentLanguage("de_DE");
    EXPECT_EQ(gameData.planetsDescription, Expected({"de_DE", "de_DE", "de_DE", "de_DE"}));
}

TEST_F(PlanetDescriptionTest, MissingGetkraStopsTheRefreshAtThatEntry) {
    LocalizationManager& service = StartMenu();
    WriteLanguage("de_DE", {"Sayen", "Eokcon", "Koita"});
    EXPECT_THROW(service.SetCurrentLanguage("de_DE"), std::out_of_range);
    EXPECT_EQ(gameData.planetsDescription, Expected({"de_DE", "de_DE", "en_US", "en_US"}));
}

TEST_F(PlanetDescriptionTest, TheStoreStaysWithTheServiceOfTheSceneItStartedIn) {
    StartMenu();
    LocalizationManager& later = engine.CreateObject("Localization").AddComponent<LocalizationManager>();
    later.SetCurrentLanguage("de_DE");
    EXPECT_EQ(gameData.planetsDescription, Expected({"en_US", "en_US", "en_US", "en_US"}));
}

}  // namespace
