/*
 * Checks how preferences and upgrade flags pass between a DB component and the key-value store
 * under it, and how GameData picks a planet. Values put into the store before the component is
 * created are what it loads; setters called later are judged by the raw keys or by the count of
 * writes. The scene tests load the menu and the game instead, to see which store DB::Access points
 * to as scenes come and go.
 */
#include <set>

#include "DataBase/DB.h"
#include "scenes/GameDataAsset.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"

namespace {

using DataBase::DB;
using DataBase::GameData;

class DBTest : public cv::test::GameTest {
protected:
    DB& CreateStore() {
        return engine.CreateObject("DataBase").AddComponent<DB>(&scenes::GameDataAsset());
    }
};

TEST_F(DBTest, FirstLaunchDefaultsAndOnlyTheUpgradeKeysAreWritten) {
    DB& db = CreateStore();
    EXPECT_EQ(DB::Access.Get(), &db);
    EXPECT_EQ(db.MaxSurviveDays(), 0);
    EXPECT_EQ(db.GraphicsQuality(), DB::HighGraphicsQuality);
    EXPECT_TRUE(db.IsMusicOn());
    EXPECT_TRUE(db.IsSFXOn());
    EXPECT_FALSE(db.IsBruhModeOn());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(db.GetUpgradeReachedStatus(i));
        EXPECT_TRUE(store.HasKey("IsUpgradeReached" + std::to_string(i)));
        // The fallback of -1 is no valid flag, so reading 0 proves the key was written and not
        // merely absent.
        EXPECT_EQ(store.GetInt("IsUpgradeReached" + std::to_string(i), -1), 0);
    }
    for (const char* key : {"MaxSurviveDays", "GraphicsQuality", "MusicState", "SFXState", "BruhMode"})
        EXPECT_FALSE(store.HasKey(key)) << key;
}

TEST_F(DBTest, QualityWrittenOnlyOnChangeMusicAlways) {
    DB& db = CreateStore();
    // Counted after the creation, which itself writes the three upgrade flags.
    const auto writes = store.WriteCount();
    db.SetGraphicsQuality(DB::HighGraphicsQuality);
    EXPECT_EQ(store.WriteCount(), writes);
    db.SetGraphicsQuality(DB::LowGraphicsQuality);
    EXPECT_EQ(store.WriteCount(), writes + 1);
    EXPECT_EQ(store.GetInt("GraphicsQuality", -1), 0);
    db.SetIsMusicOn(true);
    db.SetIsMusicOn(true);
    // One write for the quality plus two for the music, although the second music call changes
    // nothing.
    EXPECT_EQ(store.WriteCount(), writes + 3);
    EXPECT_EQ(store.GetInt("MusicState", -1), 1);
}

TEST_F(DBTest, StoredBooleansAreTrueOnlyForExactlyOne) {
    // 2 and 7 are non-zero yet load as false, so a plain truth test in the load would fail here.
    store.SetInt("MusicState", 2);
    store.SetInt("SFXState", 1);
    store.SetInt("IsUpgradeReached1", 7);
    store.SetInt("IsUpgradeReached2", 1);
    DB& db = CreateStore();
    EXPECT_FALSE(db.IsMusicOn());
    EXPECT_TRUE(db.IsSFXOn());
    EXPECT_FALSE(db.GetUpgradeReachedStatus(1));
    EXPECT_EQ(store.GetInt("IsUpgradeReached1", -1), 0) << "rewritten by the load";
    EXPECT_TRUE(db.GetUpgradeReachedStatus(2));
}

TEST_F(DBTest, SmallerBestDaysOverwritesBecauseTheCallerPassesTheMaximum) {
    DB& db = CreateStore();
    db.SetMaxSurviveDays(9);
    db.SetMaxSurviveDays(4);
    Relaunch();
    EXPECT_EQ(store.GetInt("MaxSurviveDays", -1), 4);
}

TEST_F(DBTest, ReopeningTheMenuKeepsTheFirstStoreAndLeavesThePreferencesAlone) {
    scenes::RegisterAll(engine);
    engine.LoadSceneNow("Menu");
    DB* first = DB::Access.Get();
    ASSERT_NE(first, nullptr);
    first->SetMaxSurviveDays(5);
    engine.LoadScene("Game");
    Step();
    Step();  // the game scene's first frame, in which its own components write what they keep
    EXPECT_EQ(DB::Access.Get(), first) << "the store survives the game scene";
    // Taken once the game scene has written its own values, so a difference can come only from the
    // return to the menu.
    const auto writes = store.WriteCount();
    engine.LoadScene("Menu");
    Step();
    Step();
    EXPECT_EQ(DB::Access.Get(), first);
    EXPECT_EQ(first->MaxSurviveDays(), 5);
    EXPECT_EQ(store.WriteCount(), writes);
    int stores = 0;
    for (const auto& o : engine.Objects()) stores += o->IsAlive() && o->Name() == "DataBase";
    EXPECT_EQ(stores, 1) << "the second store removed its own object";
}

TEST_F(DBTest, GameSceneOnItsOwnFindsTheStoreTheAppProvided) {
    scenes::RegisterAll(engine);
    scenes::EnsureStore(engine);
    engine.LoadSceneNow("Game");
    ASSERT_TRUE(DB::Access);
    EXPECT_EQ(DB::Access->gameData, &scenes::GameDataAsset());
}

TEST_F(DBTest, BadUpgradeIndexIsAnErrorNotMemoryDamage) {
    DB& db = CreateStore();
    // Three flags give the indices 0 to 2; 3 and -1 are the nearest ones outside.
    EXPECT_THROW(db.SetUpgradeReachedStatus(3, true), std::out_of_range);
    EXPECT_THROW(db.GetUpgradeReachedStatus(-1), std::out_of_range);
}

TEST_F(DBTest, ValueWrittenIsThereAtTheNextLaunch) {
    CreateStore().SetIsSFXOn(false);
    Relaunch();
    EXPECT_EQ(store.GetInt("SFXState", -1), 0);
}

TEST(GameDataTest, RandomPlanetCoversEveryDescribedPlanetAndNoOther) {
    cv::Random::Seed(3);
    GameData data;
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) {
        // -1 asks for a random planet. 4000 draws over four planets average 1000 apiece with a
        // deviation near 27, so 150 leaves wide room, and the fixed seed makes the counts
        // repeatable.
        data.SetChosenPlanet(-1);
        ++seen[data.ChosenPlanet()];
    }
    ASSERT_EQ(seen.size(), 4u);
    for (auto [planet, count] : seen) {
        EXPECT_GE(planet, 0);
        EXPECT_LE(planet, 3);
        EXPECT_NEAR(count, 1000, 150);
    }
    // An index that is not negative is kept as given.
    data.SetChosenPlanet(2);
    EXPECT_EQ(data.ChosenPlanet(), 2);
}

}  // namespace
