/*
 * Checks how a cleared attack turns into an unlocked upgrade, a survival record and a banner.
 * StartGame builds a game over a prepared store, CheckForNewAchievement is then called with the
 * days survived, and the outcome is read from the live DB, the store and the banner's label.
 * Reading both DB and store catches a change made in one and not in the other. The second test
 * follows the banner through game time until its panel switches off.
 */
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "FadeAnimation.h"
#include "Localization/LocalizationManager.h"
#include "UpgradesSystem.h"
#include "core/SceneObject.h"
#include "core/Time.h"
#include "platform/DataFolder.h"
#include "support/GameTest.h"
#include "ui/CanvasGroup.h"
#include "ui/Text.h"

namespace {

using DataBase::DB;
using Reached = std::array<bool, 3>;

/// The unlocks with their banner, over the store and a language service whose only text is the
/// banner's template, in a temporary data folder.
class UpgradesSystemTest : public cv::test::GameTest {
protected:
    UpgradesSystemTest() : previousRoot_(cv::DataFolder::Root()) {
        cv::DataFolder::SetRoot(data_.Path());
        std::filesystem::create_directories(data_.Path() / "Languages");
        // The placeholders stand in reverse order, so the arguments must be matched by number: 3
        // days as {0} and the upgrade's name as {1} give the name first, then "after 3 days".
        const nlohmann::json items = nlohmann::json::array({{{"key", "AchievmentDescriptionTemplate"}, {"value", "{1} after {0} days"}}});
        cv::test::WriteBytes(data_.Path() / "Languages" / "en_US.json", nlohmann::json{{"items", items}}.dump());
        store.SetString(Localization::LocalizationManager::LanguageKey, "en_US");
    }
    ~UpgradesSystemTest() override {
        // Time scale and data root are global, so both are put back here for the tests that
        // follow.
        cv::Time::SetTimeScale(1.0f);
        cv::DataFolder::SetRoot(previousRoot_);
    }

    /// A fresh game scene over a store holding this record and no unlocked upgrade; runs the first frame.
    void StartGame(std::array<int, 3> requirements, int storedRecord = 0) {
        // The table test calls this once per case within one fixture, so the last game's objects
        // are destroyed and a frame is stepped before the next game is built.
        for (const auto& o : engine.Objects())
            if (o->IsAlive()) engine.Destroy(*o);
        Step();
        store.SetInt("MaxSurviveDays", storedRecord);
        // Unlocks saved by an earlier case would otherwise carry over into this one.
        for (int i = 0; i < 3; ++i) store.SetInt("IsUpgradeReached" + std::to_string(i), 0);
        landing.daysRequirementForUpgrade = requirements;

        {
            // The panel and label are wired up inside one build scope, and the panel is switched
            // off before it closes, so the game's first frame starts with the banner hidden.
            cv::BuildScope scope(engine);
            engine.CreateObject("Localization").AddComponent<Localization::LocalizationManager>();
            engine.CreateObject("DataBase").AddComponent<DB>(&landing);
            unlocks = &engine.CreateObject("UpgradesSystem").AddComponent<UpgradesSystem>();
            panel = &engine.CreateObject("achievementPanel");
            panel->AddComponent<cv::CanvasGroup>();
            panel->AddComponent<FadeAnimation>();
            unlocks->achievementPanel = panel;
            unlocks->descriptionLabel = &engine.CreateObject("description", panel).AddComponent<cv::Text>();
            panel->SetActive(false);
        }
        Step();
    }

    Reached ReachedInStore() const {
        Reached reached{};
        // A missing key reads as -1 and so counts as not reached, just like a stored 0.
        for (int i = 0; i < 3; ++i) reached[static_cast<std::size_t>(i)] = store.GetInt("IsUpgradeReached" + std::to_string(i), -1) == 1;
        return reached;
    }
    Reached ReachedInDB() const {
        Reached reached{};
        for (int i = 0; i < 3; ++i) reached[static_cast<std::size_t>(i)] = DB::Access->GetUpgradeReachedStatus(i);
        return reached;
    }
    float PanelAlpha() const { return panel->GetComponent<cv::CanvasGroup>()->Alpha(); }

    DataBase::GameData landing;
    UpgradesSystem* unlocks = nullptr;
    cv::SceneObject* panel = nullptr;

private:
    cv::test::TempFolder data_;
    std::filesystem::path previousRoot_;
};

// One call of the check and the state expected right after it: days goes in, while record is the
// highest day count so far and can be larger than days.
struct Attack {
    uint16_t days;
    Reached reached;
    int record;
    const char* banner;  // empty: no banner this time
};

// The attacks of a case run in order on the same game, so each starts from the unlocks and record
// left by the one before.
struct UnlockCase {
    const char* name;
    std::array<int, 3> requirements;
    int storedRecord;
    std::vector<Attack> attacks;
};

// In the first case 12 days meet 3, 6 and 10 at once, yet only the first upgrade unlocks; the
// attacks at 13 and 14 bring the others. In the second case the stored 8 outlasts an attack of 1
// day and still meets 3 and 6, so two attacks unlock one each, and the third finds only 10, which
// 8 does not meet.
TEST_F(UpgradesSystemTest, EachClearedAttackUnlocksAtMostTheLowestUpgradeTheRecordMeets) {
    const UnlockCase cases[] = {
        {"one attack meets all three: one unlock per attack",
         {3, 6, 10},
         0,
         {{12, {true, false, false}, 12, "额外燃料 after 3 days"},
          {13, {true, true, false}, 13, "优质材料 after 6 days"},
          {14, {true, true, true}, 14, "高效处理 after 10 days"},
          {15, {true, true, true}, 15, ""}}},
        {"the record never falls, and a record that meets a requirement still unlocks",
         {3, 6, 10},
         8,
         {{1, {true, false, false}, 8, "额外燃料 after 3 days"},
          {2, {true, true, false}, 8, "优质材料 after 6 days"},
          {3, {true, true, false}, 8, ""}}},
        {"a higher upgrade before a lower one that asks for more",
         {5, 2, 9},
         0,
         {{2, {false, true, false}, 2, "优质材料 after 2 days"},
          {3, {false, true, false}, 3, ""},
          {5, {true, true, false}, 5, "额外燃料 after 5 days"}}},
        {"below every requirement", {3, 6, 10}, 0, {{2, {false, false, false}, 2, ""}}},
    };
    for (const UnlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame(c.requirements, c.storedRecord);
        for (const Attack& attack : c.attacks) {
            SCOPED_TRACE(attack.days);
            // Without this the text of the previous banner would stay in the label and hide the
            // difference between a new banner and none.
            unlocks->descriptionLabel->SetText("");
            UpgradesSystem::Instance->CheckForNewAchievement(attack.days);
            EXPECT_EQ(ReachedInDB(), attack.reached);
            EXPECT_EQ(ReachedInStore(), attack.reached);
            EXPECT_EQ(DB::Access->MaxSurviveDays(), attack.record);
            EXPECT_EQ(store.GetInt("MaxSurviveDays", -1), attack.record);
            EXPECT_EQ(unlocks->descriptionLabel->GetText(), attack.banner);
            // No frame is stepped between attacks, so the panel may still be up from an earlier
            // unlock; its state says nothing when no banner is expected.
            if (*attack.banner) {
                EXPECT_TRUE(panel->ActiveSelf());
            }
        }
    }
}

// Game time at the checks is 6.9 s, still 6.9 s after ten seconds at scale 0, then 7.1 s with the
// fade under way, and finally 10.1 s with the panel off.
TEST_F(UpgradesSystemTest, TheBannerStaysSevenSecondsOfGameTimeThenFadesOut) {
    StartGame({1, 6, 10});
    UpgradesSystem::Instance->CheckForNewAchievement(1);
    ASSERT_TRUE(panel->ActiveSelf());
    StepSeconds(6.9f);
    EXPECT_GE(PanelAlpha(), 1.0f) << "faded in and still shown";
    cv::Time::SetTimeScale(0.0f);
    StepSeconds(10.0f);
    cv::Time::SetTimeScale(1.0f);
    EXPECT_GE(PanelAlpha(), 1.0f) << "the seven seconds stand still with the game";
    StepSeconds(0.2f);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_LT(PanelAlpha(), 1.0f) << "fading out";
    StepSeconds(3.0f);
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
