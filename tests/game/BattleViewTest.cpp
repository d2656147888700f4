// Battle mode in the real game scene: the view pulls back so an attacker is seen before the gun can
// reach it, and the turret comes round from one side's ground to the other quickly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EdgeMarkers.h"
#include "EnemySystem/EnemyBase.h"
#include "EnemySystem/Wave.h"
#include "GunSystem/Gun.h"
#include "RunStats.h"
#include "LiveGame.h"
#include "System/LongPressEventTrigger.h"
#include "core/Engine.h"
#include "render/Light2D.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/RectLayout.h"
#include "scenes/DefenceTemplates.h"
#include "scenes/UiBuilders.h"

namespace {

using cv::Vec2;
namespace defence = scenes::defence;
using scenes::Alarm;

class BattleViewTest : public cv::test::LiveGame {
protected:
    BattleViewTest() {
        Player::Instance->ActivateBattleMode();
        Step();
    }
    GunSystem::Gun& Gun() { return *GunSystem::Gun::Instance; }
    float GunDegrees() {
        float d = Gun().GetTransform().Rotation().Degrees();
        while (d <= -90.0f) d += 360.0f;  // the turret's arc runs over the top, from straight down
        while (d > 270.0f) d -= 360.0f;
        return d;
    }
    /// Holds a turret control as a finger does; returns the game seconds until the turret stops.
    float HoldUntilStopped(const char* control) {
        auto* trigger = engine.FindByName(control)->GetComponent<System::LongPressEventTrigger>();
        trigger->OnPointerDown({});
        float seconds = 0.0f, still = 0.0f, last = GunDegrees();
        while (still < 0.2f && seconds < 20.0f) {
            Step();
            seconds += FrameSeconds;
            still = GunDegrees() == last ? still + FrameSeconds : 0.0f;
            last = GunDegrees();
        }
        trigger->OnPointerUp({});
        return seconds - still;
    }
    /// Bullets enough for its hit points, fired level at it from just outside it.
    void Kill(EnemySystem::EnemyBase& enemy) {
        const Vec2 at = enemy.GetTransform().Position();
        const float degrees = at.x < 0.0f ? 0.0f : 180.0f;
        const cv::Quat toward = cv::Quat::FromDegrees(degrees);
        for (int i = 0; i < enemy.hp; ++i) engine.Pool().Spawn(defence::GunBullet, at - toward.Rotate({1.5f, 0.0f}), toward);
        StepSeconds(0.5f);
    }
    EnemySystem::EnemyBase& Spawn(const char* name, int side) {
        const Vec2 at = EnemySystem::Wave::Instance->spawnPoints.at(static_cast<std::size_t>(side))->GetTransform().Position();
        return *engine.Pool().Spawn(name, at)->GetComponent<EnemySystem::EnemyBase>();
    }
};

// From the right limit down by the right ground, over the top to the left limit, at the turning
// speed the gun starts with.
TEST_F(BattleViewTest, AHalfTurnFromOneSidesGroundToTheOtherTakesAtMostThreeSeconds) {
    HoldUntilStopped("TurnRightButton");
    const float rightEnd = GunDegrees();
    const float seconds = HoldUntilStopped("TurnLeftButton");
    EXPECT_GT(GunDegrees() - rightEnd, 270.0f) << "from below one horizon to below the other";
    EXPECT_LE(seconds, 3.0f);
}

struct ApproachCase {
    const char* enemy;
    int side;
};
void PrintTo(const ApproachCase& c, std::ostream* os) { *os << c.enemy << (c.side ? " right" : " left"); }

class ApproachTest : public BattleViewTest, public ::testing::WithParamInterface<ApproachCase> {};

// The fastest walker, the fastest flyer and the boss, from either side: each is on screen for at
// least two seconds before it comes within a bullet's reach of the turret.
TEST_P(ApproachTest, AnAttackerIsOnScreenTwoSecondsBeforeTheGunCanReachIt) {
    StepSeconds(2.0f);  // the view has pulled back
    EnemySystem::EnemyBase& enemy = Spawn(GetParam().enemy, GetParam().side);
    const Vec2 hub = Gun().GetTransform().Position();
    float seconds = 0.0f, seenAt = -1.0f;
    while ((enemy.GetTransform().Position() - hub).Length() > defence::BulletReach && seconds < 60.0f) {
        if (seenAt < 0.0f && enemy.InView()) seenAt = seconds;
        Step();
        seconds += FrameSeconds;
    }
    ASSERT_LT(seconds, 60.0f) << "never came within reach";
    ASSERT_GE(seenAt, 0.0f) << "in reach before it was ever on screen";
    EXPECT_GE(seconds - seenAt, 2.0f) << "seconds on screen before it could be shot";
    EXPECT_TRUE(enemy.InView()) << "within reach, so on screen";
}

INSTANTIATE_TEST_SUITE_P(Attackers, ApproachTest,
                         ::testing::Values(ApproachCase{"CinderHound", 0}, ApproachCase{"CinderHound", 1},
                                           ApproachCase{"EmberBat", 0}, ApproachCase{"EmberBat", 1},
                                           ApproachCase{defence::Boss, 0}, ApproachCase{defence::Boss, 1}));

// The report's count of kills out of sight: one of an enemy the camera does not show counts, one of
// an enemy on screen does not.
TEST_F(BattleViewTest, OnlyAKillOutsideTheCamerasViewCountsAsOffScreen) {
    Player::Instance->DisableBattleMode();  // the shelter's narrower view: the spawn points lie outside it
    StepSeconds(2.0f);
    EnemySystem::EnemyBase& far = Spawn("MagmaGolem", 0);
    Step();
    ASSERT_FALSE(far.InView());
    Kill(far);
    ASSERT_TRUE(far.IsDead());
    EXPECT_EQ(RunStats::KillsOffScreen(), 1);

    EnemySystem::EnemyBase& near = Spawn("CinderHound", 1);
    for (int frame = 0; frame < 1200 && !near.InView(); ++frame) Step();
    ASSERT_TRUE(near.InView());
    Kill(near);
    ASSERT_TRUE(near.IsDead());
    EXPECT_EQ(RunStats::KillsOffScreen(), 1) << "a kill on screen";
    EXPECT_EQ(RunStats::EnemiesKilled(), 2);
}

/// The real game from a seed, the miner in the shelter: its view ends short of the spawn points.
class EdgeMarkerTest : public cv::test::LiveGame, public ::testing::WithParamInterface<uint32_t> {
protected:
    EdgeMarkerTest() : LiveGame(GetParam()) {}
    EdgeMarkers& Pins() { return *engine.FindByName("EdgeMarkers")->GetComponent<EdgeMarkers>(); }
    const cv::Image& FirstPin() { return *Pins().markers.front(); }
    /// The first pin is on the side of that world x: its picture points that way and its middle
    /// sits near that edge of the screen.
    void ExpectPinToward(float x) {
        ASSERT_TRUE(FirstPin().Owner().ActiveSelf());
        const bool left = x < 0.0f;
        EXPECT_NE(FirstPin().Picture().find(left ? "edge_left" : "edge_right"), std::string::npos) << FirstPin().Picture();
        const cv::RectF rect = FirstPin().Owner().GetComponent<cv::RectLayout>()->ScreenRect();
        const float across = (rect.x + rect.w * 0.5f) / Pins().canvas->ScreenSize().x;
        EXPECT_NEAR(across, left ? 0.0f : 1.0f, 0.06f) << "at its side's edge";
    }
};

// During the alert a pin in the alarm colour shows where the coming walkers and flyers appear; once
// they are out there, each has its own pin in its glow's colour, until it comes on screen.
TEST_P(EdgeMarkerTest, PinsPointAtTheComingAttackAndAtEachAttackerOutOfSight) {
    EnemySystem::Wave& wave = *EnemySystem::Wave::Instance;
    for (int frame = 0; frame < 6000 && !(wave.alert->ActiveSelf() && !wave.Planned().empty()); ++frame) Step();
    ASSERT_FALSE(wave.Planned().empty()) << "no alert";
    Step();
    EXPECT_EQ(Pins().Shown(), static_cast<int>(wave.Planned().size()));
    ExpectPinToward(wave.Planned().front().at.x);
    EXPECT_EQ(FirstPin().GetColor(), Alarm);

    for (int frame = 0; frame < 1200 && wave.Attackers().empty(); ++frame) Step();
    ASSERT_FALSE(wave.Attackers().empty()) << "no attack";
    Step(2);
    EnemySystem::EnemyBase& enemy = *wave.Attackers().front();
    ASSERT_FALSE(enemy.InView());
    ExpectPinToward(enemy.GetTransform().Position().x);
    EXPECT_EQ(FirstPin().GetColor(), enemy.glowLight->GetColor());

    for (int frame = 0; frame < 3600 && !enemy.InView(); ++frame) Step();
    Step();
    ASSERT_TRUE(enemy.InView());
    EXPECT_EQ(Pins().Shown(), static_cast<int>(wave.Attackers().size()) - 1) << "no pin for one on screen";
}

INSTANTIATE_TEST_SUITE_P(Seeds, EdgeMarkerTest, ::testing::Values(1u, 2u, 3u));

// The gun the built-in player has bought by day 10 on most seeds (three power and three reload
// improvements: 7 a hit, a shot every 0.2 s), every shot a hit from the turret's muzzle: the boss
// lasts at least 20 s of that fire.
TEST_F(BattleViewTest, TheBossSurvivesTwentySecondsOfTheDayTenGunsFire) {
    for (int i = 0; i < 3; ++i) {
        Gun().IncreaseBulletPower();
        Gun().IncreaseReloadingSpeed();
    }
    ASSERT_EQ(Gun().Damage(), 7);
    EnemySystem::EnemyBase& boss = Spawn(defence::Boss, 1);
    StepSeconds(3.0f);  // up to its height
    const int16_t full = boss.hp;
    float seconds = 0.0f, sinceShot = Gun().reloadTime;
    while (!boss.IsDead() && seconds < 60.0f) {
        if (sinceShot >= Gun().reloadTime) {
            // Point-blank along the barrel's line to the boss's body, so no shot misses.
            const Vec2 at = boss.glowLight->GetTransform().Position();
            const Vec2 hub = Gun().GetTransform().Position();
            const cv::Quat toward = cv::Quat::FromDegrees(std::atan2(at.y - hub.y, at.x - hub.x) * cv::Rad2Deg);
            engine.Pool().Spawn(defence::GunBullet, at - toward.Rotate({1.5f, 0.0f}), toward);
            sinceShot = 0.0f;
        }
        Step();
        seconds += FrameSeconds;
        sinceShot += FrameSeconds;
        if (boss.hp == full) seconds = 0.0f;  // the fire counts from the first hit
    }
    ASSERT_TRUE(boss.IsDead()) << "outlived a minute of hits";
    EXPECT_GE(seconds, 20.0f);
}

}  // namespace
