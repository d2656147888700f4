// The run summary of the game-over panel and of the --report JSON, after a game whose tallies are
// scripted and whose shelter is then broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunReport.h"
#include "RunStats.h"
#include "Shelter.h"
#include "game/NamedObject.h"
#include "physics/PhysicsWorld.h"
#include "platform/DataFolder.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"
#include "support/ShippedData.h"
#include "ui/Text.h"

namespace {

// Starts each test in a freshly loaded Game scene. The saved values go in before the load, and the
// Step after it lets the scene run once before a test touches it.
class RunSummaryTest : public cv::test::GameTest {
protected:
    RunSummaryTest() {
        store.SetInt("IsQTShowen", 1);  // not the first launch: no tip holds the game
        // A record that a run of 0 days cannot beat, so the panel must show it unchanged.
        store.SetInt("MaxSurviveDays", 7);
        scenes::RegisterAll(engine);
        scenes::EnsureStore(engine);
        engine.LoadSceneNow("Game");
        Step();
    }
    std::string Shown(const char* row) {
        return cv::test::NamedObject(engine, std::string(row) + "Value").GetComponent<cv::Text>()->GetText();
    }

    // As a member it is built before the constructor's body runs, so physics is there when the
    // scene loads, and it is destroyed before the engine it refers to, which belongs to the base
    // class.
    cv::PhysicsWorld world{engine};
};

TEST_F(RunSummaryTest, TheGameOverPanelAndTheReportShowTheSameFiguresOfTheRun) {
    // What a short run would have done.
    for (int i = 0; i < 5; ++i) RunStats::CountBlockDestroyed();
    // Three gold, one raspberyl and two sapphires: 6 in total for the report, and 3, 1 and 2 by
    // kind.
    for (const char* kind : {"gold", "gold", "gold", "raspberyl", "sapphire", "sapphire"})
        RunStats::CountResourceConverted(kind);
    RunStats::CountEnemyKilled();
    for (int i = 0; i < 8; ++i) RunStats::CountShotFired();
    for (int i = 0; i < 3; ++i) RunStats::CountShotHit();
    // Enough damage to break the shelter at one blow; the game-over panel is looked for only after
    // the next Step.
    Shelter::Instance->ChangeHpValue(-1000);
    Step();
    ASSERT_TRUE(cv::test::NamedObject(engine, "GameOverPanel").ActiveSelf());

    struct Row {
        const char* name;
        const char* shown;
    };
    // The accuracy is cut, not rounded to the nearest: 3 hits of 8 shots are 37.5 percent, shown
    // as 37%.
    for (const Row& row : {Row{"GameOverDays", "0"}, Row{"GameOverRecord", "7"}, Row{"GameOverBlocks", "5"},
                           Row{"GameOverGold", "3"}, Row{"GameOverRaspberyl", "1"}, Row{"GameOverSapphire", "2"},
                           Row{"GameOverEnemies", "1"}, Row{"GameOverShots", "8"}, Row{"GameOverAccuracy", "37%"},
                           Row{"GameOverImprovements", "0"}})
        EXPECT_EQ(Shown(row.name), row.shown) << row.name;

    const nlohmann::json report = app::RunReport::Describe(engine, {});
    EXPECT_EQ(report["daysSurvived"], 0);
    EXPECT_EQ(report["maxSurviveDays"], 7);
    EXPECT_EQ(report["blocksDestroyed"], 5);
    EXPECT_EQ(report["resourcesConverted"], 6);
    EXPECT_EQ(report["resourcesConvertedByKind"], (nlohmann::json{{"gold", 3}, {"raspberyl", 1}, {"sapphire", 2}}));
    EXPECT_EQ(report["enemiesKilled"], 1);
    EXPECT_EQ(report["shotsFired"], 8);
    EXPECT_EQ(report["shotsHit"], 3);
    EXPECT_EQ(report["accuracyPercent"], 37);
    // Summed over whatever kinds the report lists, so a new kind of improvement needs no change
    // here.
    int bought = 0;
    for (const auto& [kind, count] : report["improvements"].items()) bought += count.get<int>();
    EXPECT_EQ(bought, 0);
}

// The tallies are counted through static functions, not on an object of the scene, so loading Game
// again has to clear them. Left over, they would show 1 in these rows and 100% for the one hit of
// one shot.
TEST_F(RunSummaryTest, ANewGameStartsItsTalliesFromZero) {
    RunStats::CountBlockDestroyed();
    RunStats::CountResourceConverted("gold");
    RunStats::CountShotFired();
    RunStats::CountShotHit();
    engine.LoadSceneNow("Game");
    Step();
    Shelter::Instance->ChangeHpValue(-1000);
    Step();
    for (const char* row : {"GameOverBlocks", "GameOverGold", "GameOverShots"}) EXPECT_EQ(Shown(row), "0") << row;
    EXPECT_EQ(Shown("GameOverAccuracy"), "0%") << "no shot, no share";
}

// The share of hits is written as the player's language writes a percentage.
TEST_F(RunSummaryTest, TheAccuracyIsWrittenTheWayTheLanguageWritesAPercentage) {
    // The data root is shared by the whole process, so it is put back at the end. The checks in
    // the loop are EXPECTs, which do not return early, so a failed one still reaches that line.
    const std::filesystem::path previousRoot = cv::DataFolder::Root();
    cv::DataFolder::SetRoot(cv::test::ShippedData());
    struct Case {
        const char* language;
        std::string shown;
    };
    // One hit of two shots is 50 percent in each round; only the writing differs: the sign first
    // in Turkish, a no-break space before it in German, nothing between in Japanese.
    for (const Case& c : {Case{"tr_TR", "%50"}, Case{"de_DE", "50\u00a0%"}, Case{"jp_JP", "50%"}}) {
        // Stored before the load, so that the scene comes up in this language.
        store.SetString("Language", c.language);
        engine.LoadSceneNow("Game");
        Step();
        RunStats::CountShotFired();
        RunStats::CountShotFired();
        RunStats::CountShotHit();
        Shelter::Instance->ChangeHpValue(-1000);
        Step();
        EXPECT_EQ(Shown("GameOverAccuracy"), c.shown) << c.language;
    }
    cv::DataFolder::SetRoot(previousRoot);
}

}  // namespace
