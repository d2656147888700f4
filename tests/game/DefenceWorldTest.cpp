#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Camera/CameraShake.h"
#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "Effects.h"
#include "EnemySystem/EnemyBase.h"
#include "EnemySystem/FlyEnemy.h"
#include "EnemySystem/Wave.h"
#include "FadeAnimation.h"
#include "GunSystem/BulletCountSystem.h"
#include "GunSystem/Gun.h"
#include "HeadlessShots.h"
#include "Shelter.h"
#include "UpgradesSystem.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "audio/Audio.h"
#include "audio/NullBackend.h"
#include "physics/PhysicsWorld.h"
#include "physics/RigidBody2D.h"
#include "platform/DataFolder.h"
#include "render/Camera.h"
#include "render/Light2D.h"
#include "scenes/DefenceScene.h"
#include "scenes/DefenceTemplates.h"
#include "scenes/GameDataAsset.h"
#include "scenes/MineTemplates.h"
#include "scenes/MinerTemplates.h"
#include "scenes/PresentationTemplates.h"
#include "scenes/Scenes.h"
#include "scenes/ShelterScenery.h"
#include "support/GameTest.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

namespace fs = std::filesystem;
using cv::SceneObject;
using cv::Vec2;
using EnemySystem::EnemyBase;
namespace defence = scenes::defence;

float Wrap180(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float DegreesTo(Vec2 from, Vec2 to) { return std::atan2(to.y - from.y, to.x - from.x) * cv::Rad2Deg; }

/// A direction of the turret's arc, which runs from below the right horizon over the top to below
/// the left one: -90 (straight down) to 270 degrees.
float OnTheArc(float degrees) {
    const float d = Wrap180(degrees);
    return d < -90.0f ? d + 360.0f : d;
}

float TurretDegrees(const GunSystem::Gun& gun) { return OnTheArc(gun.GetTransform().Rotation().Degrees()); }

/// Turns the turret over the top, one control tick at a time (each followed by `tick`), until the
/// barrel points at the point within half a step; false if a limit marker stops it first.
template <class Tick>
bool Aim(GunSystem::Gun& gun, Vec2 target, Tick tick) {
    for (int turn = 0; turn < 400; ++turn) {
        const float off = OnTheArc(DegreesTo(gun.GetTransform().Position(), target)) - TurretDegrees(gun);
        if (std::fabs(off) <= gun.step * gun.speed * 0.5f) return true;
        const float before = TurretDegrees(gun);
        if (off > 0.0f) gun.MoveLeft();
        else gun.MoveRight();
        tick();
        if (TurretDegrees(gun) == before) return false;
    }
    return false;
}

/// Where the enemy is drawn and hit: its glow sits at its picture's centre.
Vec2 DrawnAt(const EnemyBase& enemy) { return enemy.glowLight->GetTransform().Position(); }

/// Plain stand-ins for the interface that BuildDefenceInterface binds in the game: hidden panels,
/// bare texts and bars.
class StandIns {
public:
    explicit StandIns(cv::Engine& engine) : engine_(engine) {}

    void Bind(const scenes::DefenceWorld& world) {
        EnemySystem::Wave& wave = *world.wave;
        wave.waveCleared = &Fading("WaveCleared", true);
        wave.bossHp = &Hidden("BossHp");
        wave.bossHpBar = &ImageOn("BossHpBar");
        wave.alert = &Hidden("Alert");
        wave.waveCounter = &TextOn("WaveCounter");
        wave.indicator = &ImageOn("DayBar");
        Shelter& shelter = *world.shelter;
        shelter.gameOverPanel = &Hidden("GameOver");
        shelter.brokenGlass = &Hidden("BrokenGlass");
        shelter.damageOutline = &Fading("DamageOutline", false);
        shelter.hpBar = &ImageOn("HpBar");
        shelter.hpText = &TextOn("HpText");
        GunSystem::BulletCountSystem& magazine = *world.magazine;
        magazine.bulletCountText = &TextOn("BulletCount");
        magazine.goldRefreshButton = &Hidden("GoldRefill");
        magazine.raspberylRefreshButton = &Hidden("RaspberylRefill");
        world.gun->controlButtons = &Hidden("GunControls");
        world.upgrades->achievementPanel = &Hidden("Achievement");
        world.upgrades->descriptionLabel = &TextOn("AchievementText");
    }

private:
    SceneObject& Hidden(const char* name) {
        SceneObject& o = engine_.CreateObject(name);
        o.SetActive(false);
        return o;
    }
    cv::Text& TextOn(const char* name) { return engine_.CreateObject(name).AddComponent<cv::Text>(); }
    cv::Image& ImageOn(const char* name) { return engine_.CreateObject(name).AddComponent<cv::Image>(); }
    FadeAnimation& Fading(const char* name, bool text) {
        SceneObject& o = Hidden(name);
        if (text) o.AddComponent<cv::Text>();
        else o.AddComponent<cv::Image>();
        return o.AddComponent<FadeAnimation>();
    }

    cv::Engine& engine_;
};

/// The defence world as the game scene builds it, beside the shelter's walls, on a headless engine
/// with physics, the frame pump, the store and the music; plain stand-ins take the place of the
/// interface it leaves to its other half. Every frame is one physics step. The upgrade unlocks are out of reach.
class DefenceWorldTest : public cv::test::GameTest {
protected:
    static constexpr float StepSeconds = 0.02f;

    DefenceWorldTest() {
        // The built data folder holds the generated sounds; without it the clips are missing, which
        // changes nothing here but a log line each.
        cv::DataFolder::SetRoot(CV_TEST_DATA_DIR);
        cv::Audio::Install(std::make_unique<cv::NullBackend>());
        landing.daysRequirementForUpgrade = {1000, 2000, 3000};
        cv::BuildScope scope(engine);
        engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
        engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&landing);
        scenes::BuildMusic(engine, true);
        scenes::BuildShelterScenery(engine);
        shake = &engine.CreateObject("Camera").AddComponent<CameraShake>();
        world = scenes::BuildDefenceWorld(engine, *shake);
        StandIns(engine).Bind(world);
    }
    ~DefenceWorldTest() override {
        cv::Audio::Install(nullptr);
        cv::DataFolder::SetRoot(previousRoot_);
    }

    void TearDown() override {
        std::vector<std::string> unexpected;
        for (const std::string& line : errors)
            if (line.find("Audio/") == std::string::npos) unexpected.push_back(line);
        EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " errors, the first: " << unexpected.front();
    }

    void Steps(int count) { Step(count, StepSeconds); }
    void Seconds(float s) { Steps(static_cast<int>(s / StepSeconds + 0.5f)); }
    /// Steps until the condition holds, at most the seconds given; the seconds it took, or nothing.
    template <class Condition>
    std::optional<float> StepUntil(Condition condition, float limitSeconds) {
        for (int frame = 0; frame * StepSeconds <= limitSeconds; ++frame) {
            if (condition()) return frame * StepSeconds;
            Steps(1);
        }
        return std::nullopt;
    }

    DataBase::DB& Store() { return *DataBase::DB::Access; }
    Shelter& TheShelter() { return *world.shelter; }
    GunSystem::Gun& TheGun() { return *world.gun; }
    Vec2 Hub() { return world.gun->GetTransform().Position(); }
    Vec2 SpawnPoint(int side) { return world.wave->spawnPoints.at(static_cast<std::size_t>(side))->GetTransform().Position(); }

    EnemyBase& Spawn(const char* enemy, Vec2 at) {
        SceneObject* o = engine.Pool().Spawn(enemy, at);
        EXPECT_NE(o, nullptr) << enemy;
        return *o->GetComponent<EnemyBase>();
    }
    int ActiveCopies(const char* templateName) const {
        return static_cast<int>(std::count_if(engine.Objects().begin(), engine.Objects().end(), [&](const auto& o) {
            return o->IsAlive() && o->ActiveSelf() && o->TemplateName() == templateName;
        }));
    }
    SceneObject* FirstCopy(const char* templateName) const {
        for (const auto& o : engine.Objects())
            if (o->IsAlive() && o->ActiveSelf() && o->TemplateName() == templateName) return o.get();
        return nullptr;
    }

    bool Aim(Vec2 target) {
        return ::Aim(TheGun(), target, [this] { Steps(1); });
    }
    float GunDegrees() { return TurretDegrees(TheGun()); }

    DataBase::GameData landing;
    cv::PhysicsWorld physics{engine};
    CameraShake* shake = nullptr;
    scenes::DefenceWorld world;

private:
    fs::path previousRoot_ = cv::DataFolder::Root();
};

// --- walkers --------------------------------------------------------------------------------------

struct WalkerCase {
    const char* enemy;
    int side;  // spawn point: 0 left, 1 right
};
void PrintTo(const WalkerCase& c, std::ostream* os) { *os << c.enemy << (c.side ? " from the right" : " from the left"); }

class WalkerTest : public DefenceWorldTest, public ::testing::WithParamInterface<WalkerCase> {};

// A fair walk from its spawn point the walker reaches the shelter's trigger and strikes; it comes to
// rest against the wall (outer face at 7 units), still in the trigger, and strikes on.
TEST_P(WalkerTest, WalksFromItsSpawnPointIntoTheShelterTriggerAndStrikes) {
    const WalkerCase& c = GetParam();
    Steps(1);
    EnemyBase& walker = Spawn(c.enemy, SpawnPoint(c.side));
    const float fullHp = TheShelter().Hp();

    const std::optional<float> seconds = StepUntil([&] { return TheShelter().Hp() < fullHp; }, 40.0f);
    ASSERT_TRUE(seconds) << "no strike within 40 s; the walker stands at x " << walker.GetTransform().Position().x;

    EXPECT_EQ(TheShelter().Hp(), fullHp - walker.damage);
    EXPECT_GT(*seconds, 6.0f) << "the spawn point is a fair walk away";

    Seconds(6.0f);
    const Vec2 at = walker.GetTransform().Position();
    EXPECT_GT(std::fabs(at.x), 7.0f) << "outside the wall";
    EXPECT_LT(std::fabs(at.x), 8.0f) << "against the wall";
    EXPECT_NEAR(at.y, defence::GroundY + defence::WalkerCentreHeight, 0.05f) << "on the surface";
    EXPECT_LE(TheShelter().Hp(), fullHp - 3 * walker.damage) << "strikes on from the wall";
}

INSTANTIATE_TEST_SUITE_P(Walkers, WalkerTest,
                         ::testing::Values(WalkerCase{"AshCrawler", 0}, WalkerCase{"AshCrawler", 1},
                                           WalkerCase{"CinderHound", 0}, WalkerCase{"CinderHound", 1},
                                           WalkerCase{"MagmaGolem", 0}, WalkerCase{"MagmaGolem", 1},
                                           WalkerCase{"SporeTick", 0}, WalkerCase{"SporeTick", 1}),
                         [](const auto& info) { return std::string(info.param.enemy) + (info.param.side ? "Right" : "Left"); });

// --- the turret's shots ---------------------------------------------------------------------------

struct ShotCase {
    const char* name;
    const char* enemy;
    int side;
    int quality;
    const char* burst;
    const char* alsoBurst;  // nullptr: none
};
void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

class GunShotTest : public DefenceWorldTest, public ::testing::WithParamInterface<ShotCase> {
protected:
    /// A walker striking the shelter from against its wall, or a flyer holding at a patrol point.
    static bool Still(EnemyBase& enemy) {
        if (auto* flyer = dynamic_cast<EnemySystem::FlyEnemy*>(&enemy)) return flyer->IsStay();
        return enemy.IsAttack() && enemy.rb->Velocity().Length() < 0.01f;
    }
};

// Walkers at either wall and flyers at their patrol points: the bullet, fired through the shelter's
// walls and roof, meets the enemy, takes the gun's damage from it and bursts as the quality says.
TEST_P(GunShotTest, ABulletFromTheTurretHitsTheEnemyAndBursts) {
    const ShotCase& c = GetParam();
    Store().SetGraphicsQuality(c.quality);
    Steps(1);
    EnemyBase& enemy = Spawn(c.enemy, SpawnPoint(c.side));
    ASSERT_TRUE(StepUntil([&] { return Still(enemy); }, 40.0f)) << "never came to rest";
    ASSERT_TRUE(Aim(DrawnAt(enemy))) << "out of the turret's arc";
    const int16_t hp = enemy.hp;

    TheGun().Shoot();

    ASSERT_TRUE(StepUntil([&] { return enemy.hp < hp; }, defence::BulletSeconds)) << "the bullet missed";
    EXPECT_EQ(enemy.hp, hp - TheGun().Damage());
    EXPECT_EQ(ActiveCopies(defence::GunBullet), 0) << "back in the pool at the hit";
    EXPECT_EQ(ActiveCopies(c.burst), 1);
    if (c.alsoBurst) {
        EXPECT_EQ(ActiveCopies(c.alsoBurst), 1);
    }
    EXPECT_EQ(ActiveCopies(defence::RedBurst) > 0, c.quality == DataBase::DB::LowGraphicsQuality);
}

constexpr int Low = DataBase::DB::LowGraphicsQuality;
constexpr int High = DataBase::DB::HighGraphicsQuality;

INSTANTIATE_TEST_SUITE_P(
    Targets, GunShotTest,
    ::testing::Values(ShotCase{"HoundAtTheRightWallHigh", "CinderHound", 1, High, defence::BulletFire, defence::Explosion},
                      ShotCase{"GolemAtTheLeftWallLow", "MagmaGolem", 0, Low, defence::RedBurst, nullptr},
                      ShotCase{"BatAtAPatrolPointHigh", "EmberBat", 1, High, defence::BulletFire, defence::Explosion},
                      ShotCase{"DroneAtAPatrolPointLow", "WispDrone", 0, Low, defence::RedBurst, nullptr},
                      ShotCase{"BossAtAPatrolPointHigh", defence::Boss, 0, High, defence::BulletFire, defence::Explosion}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the flyers' fireballs ------------------------------------------------------------------------

struct FireballCase {
    const char* enemy;
    const char* fireball;
    bool explodes;
};
void PrintTo(const FireballCase& c, std::ostream* os) { *os << c.enemy; }

class FireballTest : public DefenceWorldTest, public ::testing::WithParamInterface<FireballCase> {};

// From its patrol point high above, the fireball homes on the shelter and bursts blue on its top,
// about when the flyer's strike takes the hit points.
TEST_P(FireballTest, AFlyersFireballReachesTheShelterAndBurstsOnItsTop) {
    const FireballCase& c = GetParam();
    Store().SetGraphicsQuality(High);
    Steps(1);
    EnemyBase& flyer = Spawn(c.enemy, SpawnPoint(1));
    const float fullHp = TheShelter().Hp();

    ASSERT_TRUE(StepUntil([&] { return ActiveCopies(defence::BlueBurst) > 0; }, 40.0f)) << "no fireball burst";

    const Vec2 burst = FirstCopy(defence::BlueBurst)->GetTransform().Position();
    EXPECT_LT(std::fabs(burst.x), 10.0f);
    EXPECT_GT(burst.y, defence::GroundY + 7.0f) << "on the shelter's dome, not inside it";
    EXPECT_LT(burst.y, defence::GroundY + 9.0f) << "on the shelter's dome, not above it";
    EXPECT_EQ(ActiveCopies(c.fireball), 0) << "back in the pool";
    EXPECT_EQ(ActiveCopies(defence::BlueFire), 1);
    EXPECT_EQ(ActiveCopies(defence::Explosion), c.explodes ? 1 : 0);
    ASSERT_TRUE(StepUntil([&] { return TheShelter().Hp() < fullHp; }, 0.5f)) << "the strike comes with it";
    EXPECT_EQ(TheShelter().Hp(), fullHp - flyer.damage);
}

INSTANTIATE_TEST_SUITE_P(Flyers, FireballTest,
                         ::testing::Values(FireballCase{"EmberBat", defence::Fireball, false},
                                           FireballCase{"WispDrone", defence::Fireball, false},
                                           FireballCase{defence::Boss, defence::BossFireball, true}),
                         [](const auto& info) { return std::string(info.param.enemy); });

// --- the turret's arc -----------------------------------------------------------------------------

// From its start (pointing right) the turret turns down the right side until its barrel touches the
// right marker, then back over the sky and down the left side to the left marker. The arc covers a
// walker at either wall and both patrol points, and stops short of pointing into its own mount.
TEST_F(DefenceWorldTest, TheTurretStopsAtItsLimitMarkersBothWaysAndCoversBothApproachesAndTheSky) {
    Steps(1);
    const float step = TheGun().step * TheGun().speed;
    int rightTurns = 0, leftTurns = 0;
    for (; rightTurns < 400; ++rightTurns) {
        const float before = GunDegrees();
        TheGun().MoveRight();
        Steps(3);  // a repeat control's tick is about three frames
        if (GunDegrees() == before) break;
    }
    for (; leftTurns < 400; ++leftTurns) {
        const float before = GunDegrees();
        TheGun().MoveLeft();
        Steps(3);
        if (GunDegrees() == before) break;
    }
    const float rightEnd = -step * static_cast<float>(rightTurns);
    const float leftEnd = rightEnd + step * static_cast<float>(leftTurns);
    ASSERT_LT(rightTurns, 400) << "the right marker never stopped it";
    ASSERT_LT(leftTurns, 400) << "the left marker never stopped it";

    const float walkerY = defence::GroundY + defence::WalkerCentreHeight;
    const float rightWall = DegreesTo(Hub(), {7.75f, walkerY});
    const float leftWall = 180.0f - rightWall;
    const float patrol = DegreesTo(Hub(), {5.0f, EnemySystem::FlyEnemy::CruiseHeight});
    EXPECT_LT(rightEnd, rightWall - 2.0f);
    EXPECT_GT(leftEnd, leftWall + 2.0f);
    EXPECT_GT(rightEnd, -65.0f) << "points into its mount";
    EXPECT_LT(leftEnd, 245.0f) << "points into its mount";
    EXPECT_TRUE(rightEnd < patrol && 180.0f - patrol < leftEnd);
}

// --- pooling --------------------------------------------------------------------------------------

/// Walkers from both sides, a flyer and the boss, at High quality: the turret's shots, the walkers'
/// strikes, the flyers' fireballs and the kills with their bursts. Each death still reports to the
/// director, whose long day keeps it from spawning waves of its own; eight deaths stay under the ten
/// clearances that would make the enemies stronger.
class PoolTest : public DefenceWorldTest {
protected:
    PoolTest() { world.wave->waveTime = 100000.0f; }

    struct Foe {
        EnemyBase* enemy;
        float stillSeconds = 0.0f;  // striking (walker) or holding at a patrol point (flyer)
        bool shot = false;
    };

    /// The gun's bullets, one per hit point, fired level from 2.5 units outside the enemy's centre,
    /// clear of the low-flying boss at the same patrol point. The boss's hundreds of hit points are
    /// cut to a few first: the pool is under test, not the fight.
    void Kill(EnemyBase& enemy) {
        constexpr int16_t MostHits = 8;
        enemy.hp = std::min(enemy.hp, MostHits);
        const Vec2 at = DrawnAt(enemy);
        const float degrees = at.x < 0.0f ? 0.0f : 180.0f;
        const Vec2 from = at - cv::Quat::FromDegrees(degrees).Rotate({2.5f, 0.0f});
        for (int i = 0; i < enemy.hp; ++i) engine.Pool().Spawn(defence::GunBullet, from, cv::Quat::FromDegrees(degrees));
    }

    void PlayWave() {
        cv::Random::Seed(2024);
        std::vector<Foe> foes{{&Spawn("CinderHound", SpawnPoint(0))},
                              {&Spawn("MagmaGolem", SpawnPoint(1))},
                              {&Spawn("WispDrone", SpawnPoint(0))},
                              {&Spawn(defence::Boss, SpawnPoint(1))}};
        for (int shot = 0; shot < 5; ++shot) {
            TheGun().Shoot();
            Seconds(TheGun().reloadTime + 0.1f);
        }
        // Killed a moment after their first strike, a flyer before it turns for the other point, so
        // the next wave starts alike.
        const auto alive = [&] {
            return std::any_of(foes.begin(), foes.end(), [](const Foe& f) { return f.enemy->Owner().ActiveSelf(); });
        };
        ASSERT_TRUE(StepUntil(
            [&] {
                for (Foe& f : foes) {
                    auto* flyer = dynamic_cast<EnemySystem::FlyEnemy*>(f.enemy);
                    if (flyer ? flyer->IsStay() : f.enemy->IsAttack()) f.stillSeconds += StepSeconds;
                    if (!f.shot && f.stillSeconds > 0.6f) {
                        Kill(*f.enemy);
                        f.shot = true;
                    }
                }
                return !alive();
            },
            60.0f));
        Seconds(4.0f);  // the bursts' fires and explosions go out
    }

    std::set<const SceneObject*> ObjectsNow() const {
        std::set<const SceneObject*> all;
        for (const auto& o : engine.Objects()) all.insert(o.get());
        return all;
    }
};

TEST_F(PoolTest, ASecondIdenticalWaveCreatesNoNewObjects) {
    Store().SetGraphicsQuality(High);
    Steps(1);
    const float fullHp = TheShelter().Hp();
    PlayWave();
    ASSERT_LT(TheShelter().Hp(), fullHp) << "the enemies struck";
    ASSERT_EQ(world.wave->Difficult(), 5) << "four deaths reached the director";
    const std::set<const SceneObject*> before = ObjectsNow();

    PlayWave();

    EXPECT_EQ(ObjectsNow(), before);
    EXPECT_EQ(world.wave->Difficult(), 9);
}

// --- how the fight looks --------------------------------------------------------------------------

using cv::test::Rgb;

/// A screenshot's pixels.
class Picture {
public:
    explicit Picture(const fs::path& png) {
        SDL_Surface* loaded = IMG_Load(png.string().c_str());
        if (!loaded) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        width_ = rgba->w;
        height_ = rgba->h;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x) {
                const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
                pixels_.push_back({p[0], p[1], p[2]});
            }
        SDL_FreeSurface(rgba);
    }
    bool Loaded() const { return !pixels_.empty(); }
    /// Mean brightness (0..255) of the square of the given half size around a screen point.
    float Brightness(Vec2 centre, float half) const {
        double sum = 0.0;
        int n = 0;
        ForEach(centre, half, [&](Rgb c) {
            sum += (c.r + c.g + c.b) / 3.0;
            ++n;
        });
        return n ? static_cast<float>(sum / n) : 0.0f;
    }
    /// Mean colour of the square of the given half size around a screen point.
    Rgb Mean(Vec2 centre, float half) const {
        long r = 0, g = 0, b = 0, n = 0;
        ForEach(centre, half, [&](Rgb c) { r += c.r, g += c.g, b += c.b, ++n; });
        if (!n) return {0, 0, 0};
        return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
    }
    /// The share of the square's pixels more than 60 levels from the colour given on some channel.
    float ApartFrom(Rgb sky, Vec2 centre, float half) const {
        int apart = 0, n = 0;
        ForEach(centre, half, [&](Rgb c) {
            apart += std::abs(c.r - sky.r) > 60 || std::abs(c.g - sky.g) > 60 || std::abs(c.b - sky.b) > 60;
            ++n;
        });
        return n ? static_cast<float>(apart) / static_cast<float>(n) : 0.0f;
    }

private:
    template <class F>
    void ForEach(Vec2 centre, float half, F f) const {
        for (int y = static_cast<int>(centre.y - half); y <= static_cast<int>(centre.y + half); ++y)
            for (int x = static_cast<int>(centre.x - half); x <= static_cast<int>(centre.x + half); ++x)
                if (x >= 0 && y >= 0 && x < width_ && y < height_) f(pixels_[static_cast<std::size_t>(y * width_ + x)]);
    }
    std::vector<Rgb> pixels_;
    int width_ = 0, height_ = 0;
};

const char* const PlanetNames[] = {"Sayen", "Eokcon", "Getkra", "Koita"};

/// The game scene's mine, shelter, miner with its camera and the planet's backdrop, with the
/// defence world, drawn headless at 1280 x 720. Set CV_SCREENSHOT_DIR to keep the pictures.
class FightLookTest : public cv::test::GameTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr float StepSeconds = 0.02f;
    // Wide enough for the patrol points above the shelter and the walkers at its walls.
    static constexpr Vec2 WideCentre{0.0f, -1.5f};
    static constexpr float WideHalfHeight = 9.5f;
    // The plain background beside an enemy, out of reach of its glow.
    static constexpr float SkyAside = 4.0f;

    FightLookTest() {
        cv::DataFolder::SetRoot(CV_TEST_DATA_DIR);
        cv::Audio::Install(std::make_unique<cv::NullBackend>());
        scenes::GameDataAsset().SetChosenPlanet(GetParam());
        scenes::RegisterAll(engine);
        scenes::EnsureStore(engine);
        cv::BuildScope scope(engine);
        engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
        scenes::BuildMusic(engine, true);
        scenes::BuildGraphicsQuality(engine);
        scenes::mine::BuildMine(engine);
        scenes::BuildShelterScenery(engine);
        rig = scenes::BuildMinerAndEconomy(engine);
        world = scenes::BuildDefenceWorld(engine, *rig.camera->GetComponent<CameraShake>());
        StandIns(engine).Bind(world);
    }
    ~FightLookTest() override {
        scenes::GameDataAsset().SetChosenPlanet(previousPlanet_);
        cv::Audio::Install(nullptr);
        cv::DataFolder::SetRoot(previousRoot_);
    }

    void Steps(int count) { Step(count, StepSeconds); }
    void Seconds(float s) { Steps(static_cast<int>(s / StepSeconds + 0.5f)); }
    cv::Camera& View() { return *rig.camera->GetComponent<cv::Camera>(); }
    /// Draws the frame with the game's own camera and with the wide one; the wide picture.
    Picture Shoot(const std::string& name) {
        Save(name + "_game.png");
        Widened wide(View());
        return Save(name + "_wide.png");
    }
    /// The camera moved to frame the whole fight while it lives.
    class Widened {
    public:
        explicit Widened(cv::Camera& camera)
            : camera_(camera), was_(camera.GetTransform().Position()), size_(camera.OrthographicSize()) {
            camera.GetTransform().SetPosition(WideCentre);
            camera.SetOrthographicSize(WideHalfHeight);
        }
        ~Widened() {
            camera_.GetTransform().SetPosition(was_);
            camera_.SetOrthographicSize(size_);
        }

    private:
        cv::Camera& camera_;
        Vec2 was_;
        float size_;
    };
    Picture Save(const std::string& name) {
        const fs::path file = shots.Save(name);
        EXPECT_FALSE(file.empty()) << name;
        return Picture(file);
    }
    /// Where a world point shows in the wide picture.
    Vec2 OnScreen(Vec2 world) {
        Widened wide(View());
        return View().WorldToScreen(world);
    }

    scenes::MinerRig rig;
    scenes::DefenceWorld world;
    cv::PhysicsWorld physics{engine};
    cv::test::HeadlessShots shots{{1280.0f, 720.0f}};

private:
    fs::path previousRoot_ = cv::DataFolder::Root();
    int previousPlanet_ = scenes::GameDataAsset().ChosenPlanet();
};

TEST_P(FightLookTest, EnemiesStandOutOfTheSkyAndTheShotsShowOnlyAtHighQuality) {
    if (!fs::is_directory(cv::DataFolder::Root() / "sprites")) GTEST_SKIP() << "no pictures in " << cv::DataFolder::Root();
    const std::string planet = PlanetNames[GetParam()];
    Steps(1);
    auto spawn = [&](const char* enemy, int side) -> EnemyBase& {
        const Vec2 at = world.wave->spawnPoints.at(static_cast<std::size_t>(side))->GetTransform().Position();
        return *engine.Pool().Spawn(enemy, at)->GetComponent<EnemyBase>();
    };
    // The golem, slowest and toughest, is at its wall after 26 s and outlives four hits.
    EnemyBase& target = spawn("MagmaGolem", 1);
    const std::vector<EnemyBase*> enemies{&target, &spawn("CinderHound", 1), &spawn("AshCrawler", 0),
                                          &spawn("SporeTick", 0), &spawn("EmberBat", 0), &spawn("WispDrone", 1)};
    Seconds(26.0f);

    struct Look {
        float muzzle;
        float burst;
    };
    std::vector<Look> looks;  // High, then Low
    for (const int quality : {DataBase::DB::HighGraphicsQuality, DataBase::DB::LowGraphicsQuality}) {
        DataBase::DB::Access->SetGraphicsQuality(quality);
        const Vec2 hitAt = DrawnAt(target);
        ASSERT_TRUE(Aim(*world.gun, hitAt, [this] { Steps(1); }));
        // The first shot's burst has had its moment when the second one leaves the muzzle.
        // The burst is where the bullet last was, at the edge of the target facing the turret.
        const int16_t hp = target.hp;
        world.gun->Shoot();
        Vec2 burstAt = hitAt;
        for (float flown = 0.0f; target.hp == hp && flown < defence::BulletSeconds; flown += StepSeconds) {
            for (const auto& o : engine.Objects())
                if (o->IsAlive() && o->ActiveSelf() && o->TemplateName() == defence::GunBullet)
                    burstAt = o->GetTransform().Position();
            Steps(1);
        }
        ASSERT_LT(target.hp, hp) << planet << ": the first shot missed";
        Seconds(world.gun->reloadTime);
        world.gun->Shoot();
        Steps(2);
        const Vec2 muzzle = world.gun->shootPoint->GetTransform().Position();
        const Picture wide = Shoot(planet + (quality ? "_high" : "_low"));
        ASSERT_TRUE(wide.Loaded());
        looks.push_back({wide.Brightness(OnScreen(muzzle), 12.0f), wide.Brightness(OnScreen(burstAt), 24.0f)});
        // Against the dark of the night sky and the hills an enemy shows by its own glow.
        for (const EnemyBase* enemy : enemies) {
            const Vec2 at = DrawnAt(*enemy);
            const Vec2 outward{at.x < 0.0f ? -SkyAside : SkyAside, 0.0f};
            const Rgb around = wide.Mean(OnScreen(at + outward), 20.0f);
            EXPECT_GT(wide.ApartFrom(around, OnScreen(at), 22.0f), 0.5f) << planet << ": " << enemy->Name() << " is lost in the dark";
        }
        Seconds(4.0f);  // the bursts go out
    }
    EXPECT_GT(looks[0].muzzle, looks[1].muzzle + 20.0f) << planet << ": muzzle fire at High, none at Low";
    EXPECT_GT(looks[0].burst, looks[1].burst + 20.0f) << planet << ": the burst lingers at High, none at Low";
}

INSTANTIATE_TEST_SUITE_P(Planets, FightLookTest, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return std::string(PlanetNames[info.param]); });

}  // namespace
