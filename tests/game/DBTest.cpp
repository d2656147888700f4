/*
 * Pins down how the saved settings are loaded, mended and written back, and how the one shared
 * database component lives across scenes. Tests put raw numbers into the fixture's `store`, create
 * the component, which loads them, and then compare its getters with the stored keys, the write
 * counter and the collected error lines. Seeding therefore has to come before `CreateStore`. A
 * table of out-of-range values and a list of accepted ones mark both sides of each limit, and the
 * last test draws random planets without the component.
 */
#include <climits>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "DataBase/DB.h"
#include "scenes/GameDataAsset.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"

namespace {

using DataBase::DB;
using DataBase::GameData;

// Creates no database component by itself, so a test can first fill `store` with what an earlier
// launch would have left.
class DBTest : public cv::test::GameTest {
protected:
    // The engine owns the component and its object; the reference is usable at once, as the load
    // has already run when this returns.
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
        // The -1 fallback tells a missing key from a stored 0.
        EXPECT_EQ(store.GetInt("IsUpgradeReached" + std::to_string(i), -1), 0);
    }
    for (const char* key : {"MaxSurviveDays", "GraphicsQuality", "MusicState", "SFXState", "BruhMode"})
        EXPECT_FALSE(store.HasKey(key)) << key;
}

TEST_F(DBTest, QualityWrittenOnlyOnChangeMusicAlways) {
    DB& db = CreateStore();
    // Counted after creation, because the first load itself writes the upgrade keys. From here the
    // same quality adds nothing, the changed one adds 1, and the two equal music calls add 2,
    // which makes 3.
    const auto writes = store.WriteCount();
    db.SetGraphicsQuality(DB::HighGraphicsQuality);
    EXPECT_EQ(store.WriteCount(), writes);
    db.SetGraphicsQuality(DB::LowGraphicsQuality);
    EXPECT_EQ(store.WriteCount(), writes + 1);
    EXPECT_EQ(store.GetInt("GraphicsQuality", -1), 0);
    db.SetIsMusicOn(true);
    db.SetIsMusicOn(true);
    EXPECT_EQ(store.WriteCount(), writes + 3);
    EXPECT_EQ(store.GetInt("MusicState", -1), 1);
}

TEST_F(DBTest, StoredBooleansAreTrueOnlyForExactlyOne) {
    store.SetInt("MusicState", 2);
    store.SetInt("SFXState", 1);
    // Any number but 1 reads as false, and for this key the 7 is also replaced by 0 during the
    // load.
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
    // Taken only after the game scene has written its own keys, so a difference below can come
    // only from reopening the menu.
    const auto writes = store.WriteCount();
    engine.LoadScene("Menu");
    Step();
    Step();
    EXPECT_EQ(DB::Access.Get(), first);
    EXPECT_EQ(first->MaxSurviveDays(), 5);
    EXPECT_EQ(store.WriteCount(), writes);
    int stores = 0;
    // Each living match adds 1; objects already removed but still listed are not counted.
    for (const auto& o : engine.Objects()) stores += o->IsAlive() && o->Name() == "DataBase";
    EXPECT_EQ(stores, 1) << "the second store removed its own object";
}

TEST_F(DBTest, GameSceneOnItsOwnFindsTheStoreTheAppProvided) {
    scenes::RegisterAll(engine);
    // The game scene is loaded here without the menu, so the component has to exist before it.
    scenes::EnsureStore(engine);
    engine.LoadSceneNow("Game");
    ASSERT_TRUE(DB::Access);
    EXPECT_EQ(DB::Access->gameData, &scenes::GameDataAsset());
}

TEST_F(DBTest, BadUpgradeIndexIsAnErrorNotMemoryDamage) {
    DB& db = CreateStore();
    // Valid indexes are 0 to 2, so 3 and -1 are the nearest wrong ones on either side.
    EXPECT_THROW(db.SetUpgradeReachedStatus(3, true), std::out_of_range);
    EXPECT_THROW(db.GetUpgradeReachedStatus(-1), std::out_of_range);
}

TEST_F(DBTest, ValueWrittenIsThereAtTheNextLaunch) {
    CreateStore().SetIsSFXOn(false);
    Relaunch();
    EXPECT_EQ(store.GetInt("SFXState", -1), 0);
}

/// A stored setting the game never writes, and what the store reads it as.
struct StoredSettingCase {
    const char* key;
    int stored;
    // Plain functions give getters of different kinds one signature; a boolean arrives as 0 or 1.
    int (*read)(const DB&);
    int expected;
};
// GoogleTest finds this by the argument's namespace, so it must stay beside the struct.
void PrintTo(const StoredSettingCase& c, std::ostream* out) { *out << c.key << " " << c.stored; }

int Days(const DB& db) { return db.MaxSurviveDays(); }
int Quality(const DB& db) { return db.GraphicsQuality(); }
int Rate(const DB& db) { return db.FrameRate(); }
int Shake(const DB& db) { return db.ShakeStrength(); }
int Music(const DB& db) { return db.IsMusicOn(); }
int Rumble(const DB& db) { return db.IsRumbleOn(); }
int VSync(const DB& db) { return db.IsVSyncOn(); }
int Upgrade0(const DB& db) { return db.GetUpgradeReachedStatus(0); }

// Values sit right outside a limit where there is one, such as 1001 against the accepted 1000, or
// at the ends of int.
const StoredSettingCase kOutOfRange[] = {
    {"MaxSurviveDays", -1, Days, 0},
    {"MaxSurviveDays", INT_MIN, Days, 0},
    // An unknown level reads as low, as it always has.
    {"GraphicsQuality", 3, Quality, DB::LowGraphicsQuality},
    {"GraphicsQuality", -1, Quality, DB::LowGraphicsQuality},
    {"GraphicsQuality", INT_MAX, Quality, DB::LowGraphicsQuality},
    {"FrameRate", INT_MIN, Rate, DB::DefaultFrameRate},
    {"FrameRate", 0, Rate, DB::DefaultFrameRate},
    {"FrameRate", -60, Rate, DB::DefaultFrameRate},
    {"FrameRate", 1001, Rate, DB::DefaultFrameRate},
    {"ShakeStrength", 3, Shake, DB::ShakeFull},
    {"ShakeStrength", INT_MIN, Shake, DB::ShakeFull},
    // A stored boolean other than 1 reads as false.
    {"MusicState", 2, Music, 0},
    {"Rumble", -1, Rumble, 0},
    {"VSync", INT_MAX, VSync, 0},
    {"IsUpgradeReached0", 7, Upgrade0, 0},
};

class StoredSettingRangeTest : public DBTest, public ::testing::WithParamInterface<StoredSettingCase> {};

TEST_P(StoredSettingRangeTest, AValueTheGameNeverWritesReadsAsTheDefaultWithOneLineAndIsMended) {
    const StoredSettingCase& c = GetParam();
    store.SetInt(c.key, c.stored);
    const DB& db = CreateStore();
    EXPECT_EQ(c.read(db), c.expected);
    // Stops the test here when there is no line, since the next check reads the first one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.key), std::string::npos) << errors[0];
    EXPECT_EQ(store.GetInt(c.key, -1), c.expected) << "written back, so the next launch is quiet";
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, StoredSettingRangeTest, ::testing::ValuesIn(kOutOfRange), [](const auto& info) {
    // Widened before the sign is flipped, because -INT_MIN does not fit an int. Test names allow
    // no minus sign, so FrameRate with -60 becomes "FrameRateMinus60".
    const long long stored = info.param.stored;
    return std::string(info.param.key) + (stored < 0 ? "Minus" : "") + std::to_string(stored < 0 ? -stored : stored);
});

TEST_F(DBTest, EveryValueTheGameWritesLoadsAsItIsAndQuietly) {
    const std::pair<const char*, int> stored[] = {
        {"MaxSurviveDays", 0}, {"MaxSurviveDays", INT_MAX}, {"GraphicsQuality", 0}, {"GraphicsQuality", 1},
        {"FrameRate", 1},      {"FrameRate", 1000},         {"ShakeStrength", 0},   {"ShakeStrength", 1},
        {"MusicState", 0},     {"Rumble", 0},               {"VSync", 1},           {"IsUpgradeReached0", 1},
    };
    for (const auto& [key, value] : stored) {
        SCOPED_TRACE(std::string(key) + " " + std::to_string(value));
        // Forgets the component of the previous round; otherwise the new one would count as a
        // second store and remove itself. The keys set in earlier rounds stay in `store` and are
        // loaded again.
        DB::Access = nullptr;
        store.SetInt(key, value);
        CreateStore();
        EXPECT_EQ(store.GetInt(key, -1), value);
    }
    // The message is built only on failure, so `front` is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(GameDataTest, RandomPlanetCoversEveryDescribedPlanetAndNoOther) {
    // A fixed seed makes the counts the same on every run.
    cv::Random::Seed(3);
    GameData data;
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) {
        // -1 asks for a random planet, while a real index, as at the end, is kept as given.
        data.SetChosenPlanet(-1);
        ++seen[data.ChosenPlanet()];
    }
    ASSERT_EQ(seen.size(), 4u);
    for (auto [planet, count] : seen) {
        EXPECT_GE(planet, 0);
        EXPECT_LE(planet, 3);
        // 4000 draws over 4 planets give 1000 each on average with a spread of about 27, so 150
        // leaves wide room for chance but not for a skewed choice.
        EXPECT_NEAR(count, 1000, 150);
    }
    data.SetChosenPlanet(2);
    EXPECT_EQ(data.ChosenPlanet(), 2);
}

}  // namespace
