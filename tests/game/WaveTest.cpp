#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "AttackTestScene.h"
#include "core/Random.h"
#include "core/Time.h"

namespace {

using EnemySystem::Wave;

constexpr int Templates = 6;
const std::array<std::string, Templates> EnemyNames{"e0", "e1", "e2", "e3", "e4", "e5"};
const std::string BossName = "boss";

/// One attack as the test saw it.
struct Attack {
    int day = 0;
    /// Seconds of game time from the start of the day to the spawn.
    double dayLength = 0.0;
    float waveTime = 0.0f;
    int16_t enemiesFactor = 0;
    /// Ordinary enemies by template index, and bosses.
    std::array<int, Templates> spawned{};
    int bosses = 0;
    std::vector<cv::Vec2> places;

    int Ordinary() const {
        int n = 0;
        for (int s : spawned) n += s;
        return n;
    }
};

/// Notes each spawn of its copy in the journal: the template and the place.
class Arrival final : public cv::Behaviour {
public:
    explicit Arrival(std::vector<std::string>& journal) : journal_(journal) {}
    void OnEnable() override {
        const cv::Vec2 p = GetTransform().Position();
        journal_.push_back(Owner().TemplateName() + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
    }

private:
    std::vector<std::string>& journal_;
};

/// The director with plain stand-ins for its enemy and boss templates; the test plays their deaths
/// by despawning them and telling the director, as a dying enemy does. Frames are 1/60 s, so a tick
/// of the day timer is six frames. Days are at least 5 s, longer than the wave-cleared message.
class WaveTest : public cv::test::AttackTestScene {
protected:
    WaveTest() {
        for (const std::string& name : EnemyNames) Register(name);
        Register(BossName);
        Configure(TheWave());
    }

    void Register(const std::string& name) {
        engine.Templates().Register(name, [this, name](cv::Engine& e) -> cv::SceneObject& {
            cv::SceneObject& stand = e.CreateObject(name);
            stand.AddComponent<Arrival>(journal);
            return stand;
        });
    }
    void Configure(Wave& wave, float waveTime = 5.0f) {
        wave.enemies.assign(EnemyNames.begin(), EnemyNames.end());
        wave.bossEnemies = {BossName};
        wave.waveTime = waveTime;
    }
    std::vector<cv::SceneObject*> Spawned() const {
        std::vector<cv::SceneObject*> out;
        for (const auto& o : engine.Objects())
            if (o->IsAlive() && o->ActiveSelf() && !o->TemplateName().empty()) out.push_back(o.get());
        return out;
    }
    /// Steps until the day runs out and the wave is out (at most a minute).
    bool StepUntilAttack() {
        for (int i = 0; i < 60 * 60 && TheWave().EnemiesCount() <= 0; ++i) Step();
        return TheWave().EnemiesCount() > 0;
    }
    /// Every enemy out dies at once.
    void KillAll() {
        for (cv::SceneObject* enemy : Spawned()) {
            engine.Pool().Despawn(*enemy);
            TheWave().DecreaseEnemyCount();
        }
    }
    /// Plays the days from the first frame to `lastDay`, clearing each wave as soon as it is out.
    std::vector<Attack> PlayDays(int lastDay) {
        std::vector<Attack> attacks;
        Step();  // the director's first frame starts day 1
        double dayStart = engine.GetTime().gameTime;
        for (int day = 1; day <= lastDay; ++day) {
            Attack a;
            a.day = TheWave().Difficult();
            a.waveTime = TheWave().waveTime;
            a.enemiesFactor = TheWave().enemiesFactor;
            if (!StepUntilAttack()) {
                ADD_FAILURE() << "no attack on day " << day;
                return attacks;
            }
            a.dayLength = engine.GetTime().gameTime - dayStart;
            for (cv::SceneObject* enemy : Spawned()) {
                const auto it = std::find(EnemyNames.begin(), EnemyNames.end(), enemy->TemplateName());
                if (it == EnemyNames.end()) ++a.bosses;
                else ++a.spawned[static_cast<std::size_t>(it - EnemyNames.begin())];
                a.places.push_back(enemy->GetTransform().Position());
            }
            attacks.push_back(a);
            KillAll();
            dayStart = engine.GetTime().gameTime;
        }
        return attacks;
    }
    /// Frames of 1/60 s for this long.
    void Wait(float seconds) { EngineTest::StepSeconds(seconds); }
    bool Playing(const cv::AudioSource* source) const { return source && source->IsPlaying(); }
};

struct DayCase {
    int day;
    int fewest, most;  // ordinary enemies; 0 and 0 on the boss's day
    float longerBy;     // seconds the day has grown since the start
    int16_t enemiesFactor;
};

// Waves grow with the day (1..d before day 5, d/3..d/2 from it), day 10 is the boss alone, the day
// grows by 3 s at the 6th, 16th, 26th clearance and the enemies' factor rises at every tenth.
TEST_F(WaveTest, EachDayBringsItsWaveSizeDayLengthAndStrength) {
    const DayCase table[] = {
        {1, 1, 1, 0, 1},   {2, 1, 2, 0, 1},   {3, 1, 3, 0, 1},    {4, 1, 4, 0, 1},    {5, 1, 2, 0, 1},
        {6, 2, 3, 0, 1},   {7, 2, 3, 3, 1},   {8, 2, 4, 3, 1},    {9, 3, 4, 3, 1},    {10, 0, 0, 3, 1},
        {11, 3, 5, 3, 2},  {12, 4, 6, 3, 2},  {15, 5, 7, 3, 2},   {16, 5, 8, 3, 2},   {17, 5, 8, 6, 2},
        {20, 6, 10, 6, 2}, {21, 7, 10, 6, 3}, {26, 8, 13, 6, 3},  {27, 9, 13, 9, 3},  {30, 10, 15, 9, 3},
    };
    constexpr int Seeds = 30;
    constexpr float StartWaveTime = 5.0f;
    std::map<int, std::pair<int, int>> seen;  // day -> fewest and most ordinary enemies over the seeds
    for (int seed = 1; seed <= Seeds; ++seed) {
        cv::Random::Seed(static_cast<uint32_t>(seed));
        if (seed > 1) Configure(NewWave(), StartWaveTime);
        const std::vector<Attack> attacks = PlayDays(30);
        ASSERT_EQ(attacks.size(), 30u);
        for (const DayCase& c : table) {
            const Attack& a = attacks[static_cast<std::size_t>(c.day - 1)];
            ASSERT_EQ(a.day, c.day);
            const float dayTime = StartWaveTime + c.longerBy;
            EXPECT_FLOAT_EQ(a.waveTime, dayTime) << "day " << c.day;
            // Ticks of 0.1 s count the day down; a float remainder may add one more tick.
            EXPECT_GE(a.dayLength, dayTime - 1e-3) << "day " << c.day;
            EXPECT_LE(a.dayLength, dayTime + 0.1 + 2.0 / 60) << "day " << c.day;
            EXPECT_EQ(a.enemiesFactor, c.enemiesFactor) << "day " << c.day;
            EXPECT_EQ(a.bosses, c.most == 0 ? 1 : 0) << "day " << c.day;
            auto [it, fresh] = seen.try_emplace(c.day, a.Ordinary(), a.Ordinary());
            it->second = {std::min(it->second.first, a.Ordinary()), std::max(it->second.second, a.Ordinary())};
        }
    }
    for (const DayCase& c : table) {
        EXPECT_EQ(seen[c.day].first, c.fewest) << "day " << c.day;
        EXPECT_EQ(seen[c.day].second, c.most) << "day " << c.day;
    }
}

struct PlanetCase {
    int planet;
    int absent;  // template index never spawned there, or -1
};

class WavePlanetTest : public WaveTest, public ::testing::WithParamInterface<PlanetCase> {};

TEST_P(WavePlanetTest, EveryTemplateComesExceptTheOneThePlanetRulesOut) {
    landing.SetChosenPlanet(GetParam().planet);
    std::array<int, Templates> total{};
    std::map<std::pair<float, float>, int> byPlace;
    for (const Attack& a : PlayDays(30)) {
        for (std::size_t i = 0; i < total.size(); ++i) total[i] += a.spawned[i];
        for (cv::Vec2 p : a.places) ++byPlace[{p.x, p.y}];
    }
    for (int i = 0; i < Templates; ++i) {
        if (i == GetParam().absent) EXPECT_EQ(total[static_cast<std::size_t>(i)], 0) << "template " << i;
        else EXPECT_GT(total[static_cast<std::size_t>(i)], 0) << "template " << i;
    }
    // Every enemy appears on a spawn point, and both points are used.
    ASSERT_EQ(byPlace.size(), 2u);
    EXPECT_TRUE(byPlace.contains({-20.0f, 1.0f}));
    EXPECT_TRUE(byPlace.contains({20.0f, 1.0f}));
}

INSTANTIATE_TEST_SUITE_P(Planets, WavePlanetTest,
                         ::testing::Values(PlanetCase{0, -1}, PlanetCase{1, 5}, PlanetCase{2, 0}, PlanetCase{3, -1}),
                         [](const auto& info) { return "Planet" + std::to_string(info.param.planet); });

// The second game reuses the pooled copies of the first and still sees the same spawns in order.
TEST_F(WaveTest, ASeedGivesTheSameWaves) {
    auto play = [this](bool fresh) {
        cv::Random::Seed(99);
        if (fresh) Configure(NewWave());
        journal.clear();
        PlayDays(12);
        return journal;
    };
    const std::vector<std::string> first = play(false);
    EXPECT_GE(first.size(), 12u);  // at least one a day
    EXPECT_EQ(play(true), first);
}

// Day 1 is one enemy; its death clears the wave: day 2 on the counter, one day survived on record,
// a full timer, the wave-cleared message for 3 s, the background music back, and the next attack
// when the new day has run out.
TEST_F(WaveTest, TheFirstDeathOfDayOneClearsTheWave) {
    Configure(TheWave(), 2.0f);
    Step();
    EXPECT_EQ(waveCounter->GetText(), "1");
    ASSERT_TRUE(StepUntilAttack());
    EXPECT_EQ(TheWave().EnemiesCount(), 1);
    EXPECT_EQ(Spawned().size(), 1u);
    Wait(10.0f);  // the background has faded out meanwhile
    EXPECT_TRUE(Playing(Music().AttackSource()));
    EXPECT_FALSE(Playing(Music().BackgroundSource()));

    KillAll();
    EXPECT_EQ(TheWave().Difficult(), 2);
    EXPECT_EQ(waveCounter->GetText(), "2");
    EXPECT_EQ(Store().MaxSurviveDays(), 1);
    EXPECT_EQ(TheWave().CurrentWaveTime(), 2.0f);
    EXPECT_TRUE(waveCleared->Owner().ActiveSelf());
    Step();
    EXPECT_TRUE(Playing(Music().BackgroundSource()));

    Wait(1.5f);
    EXPECT_TRUE(Spawned().empty());
    EXPECT_LT(TheWave().CurrentWaveTime(), 1.0f);
    ASSERT_TRUE(StepUntilAttack());
    EXPECT_TRUE(waveCleared->Owner().ActiveSelf());  // 3 s have not passed yet
    Wait(3.0f);  // the message's 3 s, then its fade-out of 101 steps
    EXPECT_FALSE(waveCleared->Owner().ActiveSelf());
}

// With a 62 s day the alert starts at the tick that leaves 9.3 s or less, blinks every half second,
// and stops one second into the attack, in the middle of a showing.
TEST_F(WaveTest, TheAlertBlinksThroughTheLastFifteenPercentOfTheDay) {
    Configure(TheWave(), 62.0f);
    Step();
    float before = 0.0f;
    for (int i = 0; i < 60 * 60 && !TheWave().IsAlert(); ++i) {
        EXPECT_FALSE(alert->ActiveSelf());
        before = TheWave().CurrentWaveTime();
        Step();
    }
    ASSERT_TRUE(TheWave().IsAlert());
    // The ticks' float remainders decide on which side of 9.3 s a tick lands.
    EXPECT_GT(before, 9.3f - 1e-4f);
    EXPECT_LE(TheWave().CurrentWaveTime(), 9.3f + 1e-4f);
    EXPECT_NEAR(before - TheWave().CurrentWaveTime(), 0.1f, 1e-4f);

    const bool shown[] = {true, false, true, false};  // at 0.25, 0.75, 1.25 and 1.75 s
    EXPECT_TRUE(alert->ActiveSelf());
    for (bool expected : shown) {
        Wait(0.25f);
        EXPECT_EQ(alert->ActiveSelf(), expected);
        Wait(0.25f);
    }

    ASSERT_TRUE(StepUntilAttack());
    const double attack = engine.GetTime().gameTime;
    while (TheWave().IsAlert() && engine.GetTime().gameTime < attack + 2.0) Step();
    EXPECT_NEAR(engine.GetTime().gameTime - attack, 1.0, 1.5 / 60);
    for (int i = 0; i < 120; ++i) {
        ASSERT_FALSE(TheWave().IsAlert()) << "frame " << i;
        ASSERT_FALSE(alert->ActiveSelf()) << "frame " << i;
        Step();
    }
}

TEST_F(WaveTest, TheBossBarShowsOnlyDuringTheBossWave) {
    for (const Attack& a : PlayDays(9)) EXPECT_EQ(a.bosses, 0);
    EXPECT_FALSE(bossHp->ActiveSelf());
    ASSERT_TRUE(StepUntilAttack());
    EXPECT_EQ(TheWave().Difficult(), 10);
    EXPECT_TRUE(bossHp->ActiveSelf());
    ASSERT_EQ(Spawned().size(), 1u);
    EXPECT_EQ(Spawned()[0]->TemplateName(), BossName);

    TheWave().ChangeBossHpBarFill(15.0f, 20.0f);
    EXPECT_FLOAT_EQ(bossHpBar->FillAmount(), 0.75f);
    TheWave().ChangeBossHpBarFill(-3.0f, 20.0f);
    EXPECT_FLOAT_EQ(bossHpBar->FillAmount(), 0.0f);
    KillAll();
    EXPECT_FALSE(bossHp->ActiveSelf());
    EXPECT_FLOAT_EQ(bossHpBar->FillAmount(), 1.0f);
    EXPECT_EQ(TheWave().enemiesFactor, 2);
    EXPECT_EQ(Store().MaxSurviveDays(), 10);

    ASSERT_TRUE(StepUntilAttack());
    EXPECT_FALSE(bossHp->ActiveSelf());
    for (cv::SceneObject* enemy : Spawned()) EXPECT_NE(enemy->TemplateName(), BossName);
}

// A paused game holds the day timer and the wave-cleared message.
TEST_F(WaveTest, APausedGameHoldsTheDayAndTheMessage) {
    Configure(TheWave(), 2.0f);
    Step();
    ASSERT_TRUE(StepUntilAttack());
    KillAll();
    Wait(0.5f);
    const float left = TheWave().CurrentWaveTime();
    cv::Time::SetTimeScale(0.0f);
    Wait(10.0f);
    EXPECT_EQ(TheWave().CurrentWaveTime(), left);
    EXPECT_TRUE(waveCleared->Owner().ActiveSelf());
    EXPECT_TRUE(Spawned().empty());
    cv::Time::SetTimeScale(1.0f);
    Wait(1.0f);
    EXPECT_LT(TheWave().CurrentWaveTime(), left - 0.8f);
}

}  // namespace
