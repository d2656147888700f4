#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "AttackTestScene.h"
#include "EnemySystem/BossFlyEnemy.h"
#include "EnemySystem/DefaultEnemy.h"
#include "EnemySystem/FlyEnemy.h"
#include "GunSystem/Bullet.h"
#include "GunSystem/EnemyBullet.h"
#include "RunStats.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "physics/BoxCollider2D.h"
#include "physics/RigidBody2D.h"
#include "render/Animator.h"
#include "render/AnimatorController.h"
#include "render/Light2D.h"
#include "render/SpriteRenderer.h"
#include "render/TrailRenderer.h"

namespace {

using cv::RigidbodyConstraints2D;
using cv::RigidBodyType2D;
using cv::SceneObject;
using cv::Vec2;
using EnemySystem::EnemyBase;
using EnemySystem::FlyEnemy;

constexpr float GlowIntensity = 1.5f;
constexpr Vec2 LeftFlyPoint{-8.0f, 8.0f};
constexpr Vec2 RightFlyPoint{8.0f, 8.0f};
constexpr float OnGround = 0.5f;  // a walker's height standing on the ground
constexpr float Aloft = 7.0f;     // above the flyers' cruising height

/// Designer values of an enemy template, read when a copy is built.
struct EnemyData {
    int16_t hp = 3;
    int16_t damage = 4;
    float speed = 0.0f;
    float attackSpeed = 0.5f;
    bool isSpriteXFlip = false;
};

std::shared_ptr<const cv::AnimatorController> EnemyAnimations() {
    auto controller = std::make_shared<cv::AnimatorController>();
    controller->AddState("Walk", {"sprites/enemy_walk.svg"})
        .AddState("Attack", {"sprites/enemy_attack.svg"}, 8.0f, false)
        .AddState("Attack2", {"sprites/enemy_attack2.svg"}, 8.0f, false)
        .AddState("Die", {"sprites/enemy_die.svg"}, 8.0f, false)
        .AddBool(EnemyBase::Walk, true)
        .AddBool(EnemyBase::Attack);
    return controller;
}

/// The enemies with small templates of their own on a ground, the shelter's trigger, the two patrol
/// points, the gun's bullet and the flyers' fireball, all in the real physics. Every frame is one
/// physics step. The director's day never runs out; each death reported to it clears a wave, so its
/// day number counts the deaths.
class EnemyTest : public cv::test::AttackTestScene {
protected:
    EnemyTest() {
        TheWave().waveTime = 1e6f;
        RegisterTemplates();
        {
            cv::BuildScope scope(engine);
            SceneObject& ground = engine.CreateObject("Ground");
            ground.GetTransform().SetPosition({0.0f, -0.5f});
            ground.AddComponent<cv::BoxCollider2D>().SetSize({200.0f, 1.0f});
            shelterTrigger = &shelterObject->AddComponent<cv::BoxCollider2D>();
            shelterTrigger->SetTrigger(true);
            SetShelterHalfWidth(5.5f);
            for (Vec2 at : {LeftFlyPoint, RightFlyPoint}) {
                SceneObject& point = engine.CreateObject("FlyPoint");
                point.SetTag("FlyPoint");
                point.GetTransform().SetPosition(at);
                flyPoints.push_back(&point);
            }
        }
        Steps(1);
    }

    void SetShelterHalfWidth(float half) { shelterTrigger->SetSize({2.0f * half, 4.0f}); }

    void RegisterTemplates() {
        engine.Templates().Register("walker", [this](cv::Engine& e) -> SceneObject& {
            return BuildEnemy<EnemySystem::DefaultEnemy>(e, "walker", walkerData, RigidBodyType2D::Dynamic);
        });
        engine.Templates().Register("flyer", [this](cv::Engine& e) -> SceneObject& {
            return BuildEnemy<FlyEnemy>(e, "flyer", flyerData, RigidBodyType2D::Kinematic);
        });
        engine.Templates().Register("boss", [this](cv::Engine& e) -> SceneObject& {
            return BuildEnemy<EnemySystem::BossFlyEnemy>(e, "boss", bossData, RigidBodyType2D::Kinematic);
        });
        engine.Templates().Register("bullet", [](cv::Engine& e) -> SceneObject& {
            SceneObject& root = e.CreateObject("bullet");
            root.SetTag("Bullet");
            // Dynamic, so that it meets the kinematic flyers too; light, so that it barely pushes.
            auto& body = root.AddComponent<cv::RigidBody2D>();
            body.SetGravityScale(0.0f);
            body.SetMass(0.01f);
            root.AddComponent<cv::BoxCollider2D>().SetSize({0.2f, 0.2f});
            auto& bullet = root.AddComponent<GunSystem::Bullet>();
            bullet.rb = &body;
            bullet.trail = &root.AddComponent<cv::TrailRenderer>();
            SceneObject& ahead = e.CreateObject("Ahead", &root);
            ahead.GetTransform().SetLocalPosition({0.2f, 0.0f});
            bullet.towardPoint = &ahead;
            root.AddComponent<QRV::Global::Cache::VeskCacheInstallMachine>();
            return root;
        });
        engine.Templates().Register("fireBall", [](cv::Engine& e) -> SceneObject& {
            SceneObject& root = e.CreateObject("fireBall");
            auto& body = root.AddComponent<cv::RigidBody2D>();
            body.SetBodyType(RigidBodyType2D::Kinematic);
            auto& box = root.AddComponent<cv::BoxCollider2D>();
            box.SetSize({0.3f, 0.3f});
            box.SetTrigger(true);
            root.AddComponent<cv::SpriteRenderer>("sprites/fireball.svg");
            root.AddComponent<GunSystem::EnemyBullet>().rb = &body;
            root.AddComponent<QRV::Global::Cache::VeskCacheInstallMachine>();
            return root;
        });
    }

    template <class Kind>
    SceneObject& BuildEnemy(cv::Engine& e, const char* name, const EnemyData& data, RigidBodyType2D type) {
        SceneObject& root = e.CreateObject(name);
        auto& body = root.AddComponent<cv::RigidBody2D>();
        body.SetBodyType(type);
        body.SetConstraints(RigidbodyConstraints2D::FreezeRotation);
        root.AddComponent<cv::BoxCollider2D>();
        auto& sprite = root.AddComponent<cv::SpriteRenderer>("sprites/enemy_walk.svg");
        sprite.SetColor({1.0f, 0.5f, 0.5f, 1.0f});
        auto& animator = root.AddComponent<cv::Animator>(EnemyAnimations());
        auto& glow = root.AddComponent<cv::Light2D>(cv::Color::White(), GlowIntensity, 2.0f);
        root.AddComponent<cv::AudioSource>().SetClip(
            std::make_shared<cv::AudioClip>("strike", std::vector<int16_t>(100), 1, 1000));
        Kind& enemy = root.AddComponent<Kind>();
        enemy.rb = &body;
        enemy.sr = &sprite;
        enemy.animator = &animator;
        enemy.glowLight = &glow;
        enemy.hp = data.hp;
        enemy.damage = data.damage;
        enemy.speed = data.speed;
        enemy.attackSpeed = data.attackSpeed;
        enemy.isSpriteXFlip = data.isSpriteXFlip;
        enemy.hitPoint = &Child(e, root, "HitPoint", {-0.6f, 0.0f});
        enemy.hitPointLeft = &Child(e, root, "HitPointLeft", {0.6f, 0.0f});
        if constexpr (std::is_base_of_v<FlyEnemy, Kind>) {
            enemy.fireBall = "fireBall";
            enemy.shootPoint = &Child(e, root, "ShootPoint", {0.0f, -0.6f});
        }
        root.AddComponent<QRV::Global::Cache::VeskCacheInstallMachine>();
        return root;
    }
    static SceneObject& Child(cv::Engine& e, SceneObject& parent, const char* name, Vec2 at) {
        SceneObject& child = e.CreateObject(name, &parent);
        child.GetTransform().SetLocalPosition(at);
        return child;
    }

    EnemyBase& Spawn(const char* kind, Vec2 at) { return *engine.Pool().Spawn(kind, at)->GetComponent<EnemyBase>(); }
    /// A gun bullet flies at the enemy from its left, `gap` units short of it; true when the bullet is
    /// back in the pool within half a second (a hit: a miss flies 2 s).
    bool Fire(const EnemyBase& enemy, float gap = 0.9f) {
        const Vec2 at = enemy.GetTransform().Position() - Vec2{0.6f + gap, 0.0f};
        cv::Ref<SceneObject> bullet = engine.Pool().Spawn("bullet", at);
        for (int i = 0; i < 25 && bullet->ActiveSelf(); ++i) Steps(1);
        return !bullet->ActiveSelf();
    }
    /// Bullets until the enemy dies (at most 30); the game time of the death.
    double Kill(const EnemyBase& enemy) {
        for (int i = 0; i < 30 && !enemy.IsDead(); ++i) EXPECT_TRUE(Fire(enemy, 0.1f));
        return engine.GetTime().gameTime;
    }
    int DeathsReported() { return TheWave().Difficult() - 1; }
    /// Steps until the condition holds, at most `seconds`; false if it never did.
    template <class F>
    bool StepUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / StepSeconds) && !done(); ++i) Steps(1);
        return done();
    }
    double Now() const { return engine.GetTime().gameTime; }
    /// Steps until `seconds` of game time have passed since `since`.
    void StepTo(double since, float seconds) {
        while (Now() < since + seconds - 1e-6) Steps(1);
    }
    static float Alpha(const EnemyBase& enemy) { return enemy.sr->GetColor().a; }
    static Vec2 Velocity(const EnemyBase& enemy) { return enemy.rb->Velocity(); }

    EnemyData walkerData, flyerData, bossData{20, 10};
    cv::BoxCollider2D* shelterTrigger = nullptr;
    std::vector<SceneObject*> flyPoints;
};

struct KillCase {
    const char* kind;
    int powerImprovements;
    int bulletsToKill;
};

class EnemyKillTest : public EnemyTest, public ::testing::WithParamInterface<KillCase> {};

// Template hit points 3: three bullets of damage 1, or one of damage 3 after a power improvement.
// Every hit bursts red with the extra explosion and sends the bullet back to the pool; a dead
// enemy still absorbs bullets without dying again, fades after 0.4 s and is gone 1.75 s after
// its death.
TEST_P(EnemyKillTest, BulletsTakeTheGunsDamageUntilItDies) {
    for (int i = 0; i < GetParam().powerImprovements; ++i) TheGun().IncreaseBulletPower();
    const bool walker = std::string(GetParam().kind) == "walker";
    EnemyBase& enemy = Spawn(GetParam().kind, {-30.0f, walker ? OnGround : Aloft});
    const int killed = RunStats::EnemiesKilled();
    const int hits = RunStats::ShotsHit();
    Steps(1);
    for (int shot = 1; shot <= GetParam().bulletsToKill; ++shot) {
        ASSERT_FALSE(enemy.IsDead()) << "before shot " << shot;
        const int explosions = ActiveCopies("expEffect");
        ASSERT_TRUE(Fire(enemy)) << "shot " << shot;
        EXPECT_EQ(enemy.hp, 3 - shot * TheGun().Damage()) << "shot " << shot;
        EXPECT_EQ(ActiveCopies("expEffect"), explosions + 1) << "shot " << shot;
    }
    const double death = Now();
    EXPECT_TRUE(enemy.IsDead());
    EXPECT_EQ(DeathsReported(), 1);
    EXPECT_EQ(enemy.animator->CurrentState(), "Die");

    const int explosions = ActiveCopies("expEffect");
    EXPECT_TRUE(Fire(enemy, 0.05f));
    EXPECT_EQ(ActiveCopies("expEffect"), explosions + 1);
    EXPECT_EQ(DeathsReported(), 1);
    EXPECT_EQ(RunStats::EnemiesKilled(), killed + 1);
    EXPECT_EQ(RunStats::ShotsHit(), hits + GetParam().bulletsToKill + 1) << "every bullet that met the enemy";

    StepTo(death, 0.35f);
    EXPECT_EQ(Alpha(enemy), 1.0f);
    StepTo(death, 1.0f);
    EXPECT_LT(Alpha(enemy), 0.8f);
    EXPECT_GT(Alpha(enemy), 0.6f);
    EXPECT_LE(enemy.glowLight->Intensity(), 0.0f + 1e-5f);
    StepTo(death, 1.7f);
    EXPECT_TRUE(enemy.Owner().ActiveSelf());
    StepTo(death, 1.8f);
    EXPECT_FALSE(enemy.Owner().ActiveSelf());
    EXPECT_EQ(engine.Pool().IdleCount(GetParam().kind), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyKillTest,
                         ::testing::Values(KillCase{"walker", 0, 3}, KillCase{"walker", 1, 1}, KillCase{"flyer", 0, 3}),
                         [](const auto& info) {
                             return std::string(info.param.kind) + "With" + std::to_string(info.param.powerImprovements) +
                                    "PowerImprovements";
                         });

// A bullet is one hit of the run however many contacts it makes before it leaves; a bullet taken
// from the pool again flies anew.
TEST_F(EnemyTest, ABulletIsOneHitPerFlight) {
    cv::Ref<SceneObject> bullet = engine.Pool().Spawn("bullet", {0.0f, 0.0f});
    auto* shot = bullet->GetComponent<GunSystem::Bullet>();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->TakeHit());
    EXPECT_FALSE(shot->TakeHit());
    engine.Pool().Despawn(*bullet);
    Steps(1);
    cv::Ref<SceneObject> again = engine.Pool().Spawn("bullet", {0.0f, 0.0f});
    EXPECT_TRUE(again->GetComponent<GunSystem::Bullet>()->TakeHit());
}

TEST_F(EnemyTest, EachHitOnTheBossShowsOnTheBossBar) {
    EnemyBase& boss = Spawn("boss", {-30.0f, Aloft});
    Steps(1);
    for (float expected : {0.95f, 0.9f, 0.85f}) {
        ASSERT_TRUE(Fire(boss));
        EXPECT_FLOAT_EQ(bossHpBar->FillAmount(), expected);
    }
}

class EnemyReuseTest : public EnemyTest, public ::testing::WithParamInterface<const char*> {};

// The first life has the template's hit points and damage; a copy returned while the factor is 2
// comes back with twice both, alive, walking, opaque, glowing and with fresh animator parameters,
// and a flyer again kinematic and upright.
TEST_P(EnemyReuseTest, AReusedCopyStartsAFreshLifeScaledByTheFactorOfItsReturn) {
    const Vec2 at{-30.0f, std::string(GetParam()) == "walker" ? OnGround : Aloft};
    EnemyBase& first = Spawn(GetParam(), at);
    Steps(1);
    EXPECT_EQ(first.hp, 3);
    EXPECT_EQ(first.damage, 4);
    const double death = Kill(first);
    TheWave().enemiesFactor = 2;
    StepTo(death, 1.8f);
    ASSERT_FALSE(first.Owner().ActiveSelf());

    EnemyBase& again = Spawn(GetParam(), at);
    ASSERT_EQ(&again, &first);
    EXPECT_EQ(again.hp, 6);
    EXPECT_EQ(again.damage, 8);
    EXPECT_EQ(again.DefaultHp(), 3);
    EXPECT_FALSE(again.IsDead());
    EXPECT_TRUE(again.IsWalk());
    EXPECT_FALSE(again.IsAttack());
    EXPECT_EQ(again.sr->GetColor(), (cv::Color{1.0f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(again.glowLight->Intensity(), GlowIntensity);
    EXPECT_TRUE(again.animator->GetBool(EnemyBase::Walk));
    EXPECT_FALSE(again.animator->GetBool(EnemyBase::Attack));
    if (auto* flyer = dynamic_cast<FlyEnemy*>(&again)) {
        EXPECT_EQ(flyer->rb->BodyType(), RigidBodyType2D::Kinematic);
        EXPECT_TRUE(Has(flyer->rb->Constraints(), RigidbodyConstraints2D::FreezeRotation));
        EXPECT_FALSE(flyer->IsStay());
    }
    // It takes the full scaled hit points again.
    for (int shot = 1; shot <= 5; ++shot) ASSERT_TRUE(Fire(again));
    EXPECT_FALSE(again.IsDead());
    ASSERT_TRUE(Fire(again));
    EXPECT_TRUE(again.IsDead());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyReuseTest, ::testing::Values("walker", "flyer"),
                         [](const auto& info) { return std::string(info.param); });

struct ApproachCase {
    const char* name;
    float startX;
    bool isSpriteXFlip;
    bool mirrored;        // while it walks
    bool sparkSwitched;   // the spark moved to hitPointLeft
};

class WalkerApproachTest : public EnemyTest, public ::testing::WithParamInterface<ApproachCase> {};

// A walker heads for the shelter at its speed, facing its way, and stops driving itself within
// 5.02 units of the shelter's x; without a contact it never strikes.
TEST_P(WalkerApproachTest, WalksToTheShelterAndStopsWithinReach) {
    SetShelterHalfWidth(1.0f);
    walkerData.speed = 4.0f;
    walkerData.isSpriteXFlip = GetParam().isSpriteXFlip;
    EnemyBase& walker = Spawn("walker", {GetParam().startX, OnGround});
    Steps(2);
    const float direction = GetParam().startX < 0.0f ? 1.0f : -1.0f;
    EXPECT_FLOAT_EQ(Velocity(walker).x, direction * 4.0f);
    EXPECT_EQ(walker.sr->FlipX(), GetParam().mirrored);
    EXPECT_EQ(walker.hitPoint->Name(), GetParam().sparkSwitched ? "HitPointLeft" : "HitPoint");

    ASSERT_TRUE(StepUntil([&] { return !walker.IsWalk(); }, 10.0f));
    const float distance = std::fabs(walker.GetTransform().Position().x - ShelterPosition.x);
    EXPECT_LE(distance, 5.02f);
    EXPECT_GT(distance, 5.02f - 4.0f * StepSeconds - 0.01f);
    EXPECT_FALSE(walker.animator->GetBool(EnemyBase::Walk));

    Seconds(3.0f);
    EXPECT_LT(std::fabs(Velocity(walker).x), 0.01f);  // friction has stopped it
    EXPECT_FALSE(walker.IsAttack());
    EXPECT_EQ(TheShelter().Hp(), 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Sides, WalkerApproachTest,
                         ::testing::Values(ApproachCase{"FromTheLeft", -20.0f, false, false, true},
                                           ApproachCase{"FromTheRight", 20.0f, false, true, false},
                                           ApproachCase{"FromTheLeftFacingRight", -20.0f, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Touching the shelter's trigger starts an attack: one of the two attack animations, the strike
// 0.3 s later with its spark and sound, then one strike every 0.3 s + attackSpeed while it touches.
TEST_F(EnemyTest, AWalkerTouchingTheShelterStrikesItAgainAndAgain) {
    walkerData.speed = 4.0f;
    walkerData.damage = 4;
    walkerData.attackSpeed = 0.5f;
    EnemyBase& walker = Spawn("walker", {-14.0f, OnGround});
    ASSERT_TRUE(StepUntil([&] { return walker.IsAttack(); }, 5.0f));
    const double contact = Now();
    const std::string attack = walker.animator->CurrentState();
    EXPECT_TRUE(attack == "Attack" || attack == "Attack2") << attack;

    std::vector<double> strikes;
    float hp = TheShelter().Hp();
    const auto* sound = walker.Owner().GetComponent<cv::AudioSource>();
    while (Now() < contact + 4.0) {
        Steps(1);
        if (TheShelter().Hp() == hp) continue;
        EXPECT_EQ(TheShelter().Hp(), hp - 4.0f);
        hp = TheShelter().Hp();
        strikes.push_back(Now());
        EXPECT_TRUE(sound->IsPlaying());
        bool spark = false;
        for (const auto& o : engine.Objects())
            if (o->IsAlive() && o->ActiveSelf() && o->TemplateName() == "hitEffect")
                spark |= o->GetTransform().Position() == walker.hitPoint->GetTransform().Position();
        EXPECT_TRUE(spark) << "strike " << strikes.size();
    }
    ASSERT_GE(strikes.size(), 4u);
    // Waits end on the first frame at or after their time, and a new attack waits for the next
    // physics step of the contact.
    EXPECT_NEAR(strikes[0] - contact, 0.3, 0.03);
    for (std::size_t i = 1; i < strikes.size(); ++i) {
        EXPECT_GE(strikes[i] - strikes[i - 1], 0.8 - 1e-6) << "strike " << i;
        EXPECT_LE(strikes[i] - strikes[i - 1], 0.8 + 3 * StepSeconds) << "strike " << i;
    }
}

struct DyingStrikeCase {
    const char* name;
    bool afterTheFirstStrike;  // killed once the first strike has landed, else during its wind-up
    int strikesAfterDeath;
};

class DyingWalkerTest : public EnemyTest, public ::testing::WithParamInterface<DyingStrikeCase> {};

// Death does not call off a strike already wound up, but a dying walker still touching the shelter
// starts no new attack before it is gone.
TEST_P(DyingWalkerTest, ADyingWalkerFinishesItsWindUpAndStrikesNoMore) {
    walkerData.speed = 4.0f;
    walkerData.hp = 1;
    walkerData.attackSpeed = 0.5f;
    EnemyBase& walker = Spawn("walker", {-14.0f, OnGround});
    ASSERT_TRUE(StepUntil([&] { return walker.IsAttack(); }, 5.0f));
    if (GetParam().afterTheFirstStrike) {
        ASSERT_TRUE(StepUntil([&] { return TheShelter().Hp() < 100.0f; }, 1.0f));
    }
    const float before = TheShelter().Hp();
    const double death = Kill(walker);
    ASSERT_TRUE(walker.IsDead());
    StepTo(death, 1.7f);
    ASSERT_TRUE(walker.Owner().ActiveSelf()) << "still in the shelter's trigger";
    EXPECT_EQ(TheShelter().Hp(), before - 4.0f * static_cast<float>(GetParam().strikesAfterDeath));
}

INSTANTIATE_TEST_SUITE_P(Moments, DyingWalkerTest,
                         ::testing::Values(DyingStrikeCase{"KilledDuringTheWindUp", false, 1},
                                           DyingStrikeCase{"KilledAfterTheFirstStrike", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each attack plays one of the two attack animations with equal chance: four walkers at the shelter
// attack 200 times (100 of each expected, a standard deviation of 7).
TEST_F(EnemyTest, AWalkersAttacksShareTheirTwoAnimationsEvenly) {
    walkerData.attackSpeed = 0.02f;
    std::vector<EnemyBase*> walkers;
    for (float x : {-5.0f, -4.5f, 4.5f, 5.0f}) walkers.push_back(&Spawn("walker", {x, OnGround}));
    std::vector<bool> attacking(walkers.size(), false);
    int first = 0, second = 0;
    while (first + second < 200 && Now() < 60.0) {
        Steps(1);
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const bool now = walkers[i]->IsAttack();
            if (now && !attacking[i]) {
                const std::string state = walkers[i]->animator->CurrentState();
                ASSERT_TRUE(state == "Attack" || state == "Attack2") << state;
                ++(state == "Attack" ? first : second);
            }
            attacking[i] = now;
        }
    }
    ASSERT_EQ(first + second, 200);
    EXPECT_GT(first, 78);
    EXPECT_GT(second, 78);
}

// A flyer below its cruising height climbs straight up, then flies level to its patrol point, where
// it holds: the attack, a fireball at 0.5 s turned about 179.52°, the strike at 0.9 s, the other
// point as its target at 2.5 s, and on at 2.9 s when its attack is over.
TEST_F(EnemyTest, AFlyerPatrolsBetweenItsPointsAndStrikesAtEach) {
    flyerData.speed = 6.0f;
    flyerData.damage = 5;
    EnemyBase& flyer = Spawn("flyer", {0.0f, 3.0f});
    SceneObject* target = flyer.Target();
    ASSERT_TRUE(target == flyPoints[0] || target == flyPoints[1]);
    SceneObject* other = target == flyPoints[0] ? flyPoints[1] : flyPoints[0];
    const float toward = target->GetTransform().Position().x > 0.0f ? 1.0f : -1.0f;
    EXPECT_FLOAT_EQ(flyer.attackSpeed, 2.0f);

    ASSERT_TRUE(StepUntil(
        [&] {
            EXPECT_EQ(flyer.GetTransform().Position().x, 0.0f);
            return flyer.GetTransform().Position().y >= FlyEnemy::CruiseHeight;
        },
        2.0f));
    const float height = flyer.GetTransform().Position().y;
    auto* patrol = dynamic_cast<FlyEnemy*>(&flyer);
    ASSERT_TRUE(StepUntil(
        [&] {
            EXPECT_EQ(flyer.GetTransform().Position().y, height);
            if (!patrol->IsStay()) {
                EXPECT_FLOAT_EQ(Velocity(flyer).x, toward * 6.0f);
            }
            return patrol->IsStay();
        },
        5.0f));
    const double stop = Now();
    EXPECT_LE(std::fabs(flyer.GetTransform().Position().x - target->GetTransform().Position().x), 0.5f);
    EXPECT_EQ(Velocity(flyer), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(flyer.animator->CurrentState(), "Attack");
    const bool mirrored = target != flyPoints[0];
    EXPECT_EQ(flyer.sr->FlipX(), mirrored);

    ASSERT_TRUE(StepUntil([&] { return ActiveCopies("fireBall") == 1; }, 1.0f));
    EXPECT_NEAR(Now() - stop, 0.5, 0.03);
    for (const auto& o : engine.Objects()) {
        if (!o->IsAlive() || !o->ActiveSelf() || o->TemplateName() != "fireBall") continue;
        EXPECT_EQ(o->GetTransform().Position(), flyer.GetComponent<FlyEnemy>()->shootPoint->GetTransform().Position());
        EXPECT_NEAR(o->GetTransform().Rotation().Degrees(), 179.52f, 0.01f);
        EXPECT_EQ(o->GetComponent<cv::SpriteRenderer>()->FlipX(), mirrored);
    }
    StepTo(stop, 0.85f);
    EXPECT_EQ(TheShelter().Hp(), 100.0f);  // the fireball has burst on the shelter without harm
    StepTo(stop, 0.95f);
    EXPECT_EQ(TheShelter().Hp(), 95.0f);

    StepTo(stop, 2.45f);
    EXPECT_EQ(flyer.Target(), target);
    StepTo(stop, 2.6f);
    EXPECT_EQ(flyer.Target(), other);
    EXPECT_FALSE(patrol->IsStay());
    StepTo(stop, 2.85f);
    EXPECT_EQ(Velocity(flyer), (Vec2{0.0f, 0.0f}));
    StepTo(stop, 3.0f);
    EXPECT_FLOAT_EQ(Velocity(flyer).x, -toward * 6.0f);
    EXPECT_EQ(TheShelter().Hp(), 95.0f);  // one strike per visit
}

struct StopCase {
    const char* name;
    float offset;  // from the target point, in x
    bool stops;
};

class FlyerStopTest : public EnemyTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(FlyerStopTest, StopsWithinHalfAUnitOfItsPoint) {
    flyerData.speed = 6.0f;
    EnemyBase& flyer = Spawn("flyer", {0.0f, Aloft});
    const float tx = flyer.Target()->GetTransform().Position().x;
    flyer.GetTransform().SetPosition({tx + (tx > 0.0f ? -1.0f : 1.0f) * GetParam().offset, Aloft});
    Steps(1);
    EXPECT_EQ(dynamic_cast<FlyEnemy&>(flyer).IsStay(), GetParam().stops);
    EXPECT_EQ(std::fabs(Velocity(flyer).x), GetParam().stops ? 0.0f : 6.0f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, FlyerStopTest,
                         ::testing::Values(StopCase{"HalfAUnitShort", 0.5f, true}, StopCase{"JustBeyondHalf", 0.51f, false},
                                           StopCase{"HalfAUnitPast", -0.5f, true}, StopCase{"OnIt", 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Killed during its patrol stop, a flyer still throws its fireball and strikes the shelter; it
// falls, spinning, and is gone 1.75 s after its death.
TEST_F(EnemyTest, AFlyerKilledDuringItsStopStillFinishesItsAttack) {
    flyerData.speed = 6.0f;
    flyerData.hp = 1;
    flyerData.damage = 5;
    EnemyBase& flyer = Spawn("flyer", {0.0f, Aloft});
    ASSERT_TRUE(StepUntil([&] { return dynamic_cast<FlyEnemy&>(flyer).IsStay(); }, 5.0f));
    const double stop = Now();
    StepTo(stop, 0.15f);
    const double death = Kill(flyer);
    ASSERT_TRUE(flyer.IsDead());
    EXPECT_LT(death - stop, 0.3);
    EXPECT_EQ(flyer.rb->BodyType(), RigidBodyType2D::Dynamic);
    EXPECT_FALSE(Has(flyer.rb->Constraints(), RigidbodyConstraints2D::FreezeRotation));
    EXPECT_EQ(flyer.animator->CurrentState(), "Die");
    const float height = flyer.GetTransform().Position().y;

    StepTo(stop, 0.6f);
    EXPECT_EQ(ActiveCopies("fireBall") + ActiveCopies("blueBf"), 1);
    StepTo(stop, 0.95f);
    EXPECT_EQ(TheShelter().Hp(), 95.0f);
    EXPECT_LT(flyer.GetTransform().Position().y, height);
    StepTo(death, 1.7f);
    EXPECT_TRUE(flyer.Owner().ActiveSelf());
    StepTo(death, 1.8f);
    EXPECT_FALSE(flyer.Owner().ActiveSelf());
    EXPECT_EQ(DeathsReported(), 1);
}

// After a first wave has grown the pool, an identical second one builds nothing: enemies, bullets
// and bursts all come back from the pool.
TEST_F(EnemyTest, ASecondWaveBuildsNothingNew) {
    int built = 0;
    for (const char* name : {"walker", "flyer", "boss", "bullet", "fireBall", "redBf", "blueBf", "hitEffect",
                             "bulletFireEffect", "bulletBlueFireEffect", "expEffect"}) {
        const auto builder = *engine.Templates().Find(name);
        engine.Templates().Register(name, [builder, &built](cv::Engine& e) -> SceneObject& {
            ++built;
            return builder(e);
        });
    }
    auto wave = [this] {
        const EnemyBase* enemies[] = {&Spawn("walker", {-30.0f, OnGround}), &Spawn("walker", {-20.0f, OnGround}),
                                      &Spawn("flyer", {-30.0f, Aloft}), &Spawn("boss", {-20.0f, Aloft})};
        Steps(1);
        for (const EnemyBase* enemy : enemies) Kill(*enemy);
        Seconds(4.0f);  // the last burst's fires linger 3.65 s
        for (const EnemyBase* enemy : enemies) EXPECT_FALSE(enemy->Owner().ActiveSelf());
    };
    wave();
    const int grown = built;
    EXPECT_GT(grown, 4);
    wave();
    EXPECT_EQ(built, grown);
    EXPECT_EQ(DeathsReported(), 8);
}

}  // namespace
