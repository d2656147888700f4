/*
 * Follows gun bullets and homing fireballs through their whole life: built from pool templates,
 * spawned, stepped through physics and watched until they are back in the pool. The fixture
 * registers four templates and places a trigger shelter; tests add obstacles, call Fire and step
 * with FramesUntilReturned, which takes a copy's inactive state as the sign of its return. Effects
 * are then judged by counting the active copies of their templates. The suites derived from the
 * fixture cover contacts by tag, the extra explosion, straight flight and homing.
 */
#include <optional>
#include <string>
#include <vector>

#include "CombatTestScene.h"
#include "GunSystem/Bullet.h"
#include "GunSystem/EnemyBullet.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "physics/BoxCollider2D.h"
#include "physics/RigidBody2D.h"
#include "render/TrailRenderer.h"

namespace {

using cv::SceneObject;
using cv::Vec2;

constexpr Vec2 ShelterAt{12.0f, 0.0f};

/// Gun bullets (plain and with the extra explosion) and fireballs as their templates build them,
/// and a shelter for the fireballs to home on.
class BulletTest : public cv::test::CombatTestScene {
protected:
    BulletTest() {
        RegisterBullet("bullet", false);
        RegisterBullet("explosiveBullet", true);
        RegisterFireball("fireball", false);
        RegisterFireball("explosiveFireball", true);
        cv::BuildScope scope(engine);
        shelter = &Obstacle("Shelter", ShelterAt, {1.0f, 4.0f});
        // Obstacle makes a solid box; the shelter's is turned into a trigger while the scope is
        // still open.
        shelter->GetComponent<cv::BoxCollider2D>()->SetTrigger(true);
    }

    void RegisterBullet(const char* name, bool explosive) {
        // The builder outlives this call, so it captures by value. The name is still only a
        // pointer and must stay valid as long as copies can be built, as the constructor's string
        // literals do.
        engine.Templates().Register(name, [name, explosive](cv::Engine& e) -> SceneObject& {
            SceneObject& o = Projectile(e, name);
            o.SetTag("Bullet");
            SceneObject& ahead = e.CreateObject("TowardPoint", &o);
            // Three units along the bullet's own x axis. As a child the point turns with the
            // bullet, so at 90 degrees it lies three units further along y.
            ahead.GetTransform().SetLocalPosition({3.0f, 0.0f});
            auto& trail = o.AddComponent<cv::TrailRenderer>();
            auto& bullet = o.AddComponent<GunSystem::Bullet>();
            bullet.rb = o.GetComponent<cv::RigidBody2D>();
            bullet.trail = &trail;
            bullet.towardPoint = &ahead;
            bullet.isWithAdditionalExp = explosive;
            o.AddComponent<QRV::Global::Cache::VeskCacheInstallMachine>();
            return o;
        });
    }
    // Unlike the gun bullet, a fireball gets no tag, trail or toward point here; it flies to the
    // shelter the fixture has placed.
    void RegisterFireball(const char* name, bool explosive) {
        engine.Templates().Register(name, [name, explosive](cv::Engine& e) -> SceneObject& {
            SceneObject& o = Projectile(e, name);
            auto& fireball = o.AddComponent<GunSystem::EnemyBullet>();
            fireball.rb = o.GetComponent<cv::RigidBody2D>();
            fireball.isWithAdditionalExp = explosive;
            o.AddComponent<QRV::Global::Cache::VeskCacheInstallMachine>();
            return o;
        });
    }
    /// A small trigger moved kinematically.
    static SceneObject& Projectile(cv::Engine& e, const char* name) {
        SceneObject& o = e.CreateObject(name);
        o.AddComponent<cv::RigidBody2D>().SetBodyType(cv::RigidBodyType2D::Kinematic);
        auto& box = o.AddComponent<cv::BoxCollider2D>();
        box.SetSize({0.3f, 0.3f});
        box.SetTrigger(true);
        return o;
    }
    /// A solid box in the static world.
    SceneObject& Obstacle(const char* tag, Vec2 at, Vec2 size = {1.0f, 1.0f}) {
        SceneObject& o = engine.CreateObject(std::string(tag) + "Obstacle");
        o.SetTag(tag);
        o.GetTransform().SetPosition(at);
        o.AddComponent<cv::BoxCollider2D>().SetSize(size);
        return o;
    }

    // The name must be one the fixture has registered, since the spawned copy is dereferenced
    // directly. Zero degrees faces +x and 90 faces +y.
    SceneObject& Fire(const char* templateName, Vec2 at, float degrees = 0.0f) {
        return *engine.Pool().Spawn(templateName, at, cv::Quat::FromDegrees(degrees));
    }
    /// Steps until the copy is back in the pool; the frames it took, or nothing within the limit.
    std::optional<int> FramesUntilReturned(const SceneObject& copy, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Steps(1);
            // A returned copy is switched off but not destroyed, so the reference can still be
            // read. The check follows the step, so a copy that returns in the first frame counts
            // as 1.
            if (!copy.ActiveSelf()) return frame;
        }
        return std::nullopt;
    }
    /// The one copy of the template out of the pool.
    SceneObject* OnlyCopy(const char* templateName) {
        // The fatal ASSERT form needs a function returning void, so after a wrong count the search
        // goes on and gives the first match or null; callers have to check for null.
        EXPECT_EQ(ActiveCopies(templateName), 1) << templateName;
        for (const auto& o : engine.Objects())
            if (o->IsAlive() && o->ActiveSelf() && o->TemplateName() == templateName) return o.get();
        return nullptr;
    }

    SceneObject* shelter = nullptr;
};

struct TargetCase {
    const char* name;
    const char* projectile;
    const char* obstacleTag;
    const char* burst;  // nullptr: no burst
    // Not looked at when burst is null.
    float burstNearX;
};

class TargetTest : public BulletTest, public ::testing::WithParamInterface<TargetCase> {};

// Fired from x = -6 toward +x (the shelter lies at x = 12) across an obstacle at the origin. At Low
// quality a red burst is redBf and a blue one blueBf.
TEST_P(TargetTest, OnlyAContactWithTheTargetTagBurstsTheProjectile) {
    const TargetCase& c = GetParam();
    Store().SetGraphicsQuality(DataBase::DB::LowGraphicsQuality);
    // In the rows tagged Shelter this is a second object with that tag, lying on the way to the
    // fixture's own. The fireball row expects its burst here, near x = 0, and not at x = 12.
    Obstacle(c.obstacleTag, {0.0f, 0.0f});
    SceneObject& shot = Fire(c.projectile, {-6.0f, 0.0f});

    // The limit lies just under the two seconds after which a bullet that meets nothing returns by
    // itself: 99 steps of 0.02 s are 1.98 s. A return within it therefore comes from a contact.
    const std::optional<int> frames = FramesUntilReturned(shot, 99);

    if (!c.burst) {
        EXPECT_FALSE(frames) << "returned after " << frames.value_or(0) << " frames";
        EXPECT_EQ(ActiveCopies("redBf") + ActiveCopies("blueBf"), 0);
        return;
    }
    ASSERT_TRUE(frames);
    EXPECT_EQ(engine.Pool().IdleCount(c.projectile), 1u);
    const SceneObject* burst = OnlyCopy(c.burst);
    ASSERT_NE(burst, nullptr);
    EXPECT_NEAR(burst->GetTransform().Position().x, c.burstNearX, 1.0f);
    // The shot keeps its last position while idle in the pool, so the burst can still be compared
    // with the place where the flight ended.
    EXPECT_NEAR(burst->GetTransform().Position().x, shot.GetTransform().Position().x, 1e-4f);
    // Both colours are summed, so an extra burst of the other colour fails too.
    EXPECT_EQ(ActiveCopies("redBf") + ActiveCopies("blueBf"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, TargetTest,
    ::testing::Values(TargetCase{"BulletOnABlock", "bullet", "Block", "redBf", 0.0f},
                      TargetCase{"BulletThroughTheShelter", "bullet", "Shelter", nullptr, 0.0f},
                      TargetCase{"BulletThroughTheMiner", "bullet", "Player", nullptr, 0.0f},
                      TargetCase{"FireballOnTheShelter", "fireball", "Shelter", "blueBf", 0.0f},
                      TargetCase{"FireballPastABlockOntoTheShelter", "fireball", "Block", "blueBf", ShelterAt.x}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExplosionCase {
    const char* projectile;
    Vec2 obstacle;
    const char* obstacleTag;
    int explosions;
};

class ExplosionTest : public BulletTest, public ::testing::WithParamInterface<ExplosionCase> {};

// The rows come in pairs that differ only in the template: the same contact leaves no expEffect
// copy or exactly one.
TEST_P(ExplosionTest, TheTemplateDecidesTheExtraExplosion) {
    const ExplosionCase& c = GetParam();
    Store().SetGraphicsQuality(DataBase::DB::HighGraphicsQuality);
    Obstacle(c.obstacleTag, c.obstacle);
    SceneObject& shot = Fire(c.projectile, {-6.0f, 0.0f});
    // A shot that never lands must stop the test here, or the rows that expect no explosion would
    // pass without a hit.
    ASSERT_TRUE(FramesUntilReturned(shot, 99));
    EXPECT_EQ(ActiveCopies("expEffect"), c.explosions);
}

INSTANTIATE_TEST_SUITE_P(Templates, ExplosionTest,
                         ::testing::Values(ExplosionCase{"bullet", {0, 0}, "Block", 0},
                                           ExplosionCase{"explosiveBullet", {0, 0}, "Block", 1},
                                           ExplosionCase{"fireball", {0, 0}, "Shelter", 0},
                                           ExplosionCase{"explosiveFireball", {0, 0}, "Shelter", 1}));

TEST_F(BulletTest, ABulletThatMeetsNothingReturnsAfterTwoSecondsWithoutABurst) {
    // Flies straight up from y = 10, clear of the shelter, whose box ends at y = 2.
    SceneObject& shot = Fire("bullet", {0.0f, 10.0f}, 90.0f);
    const std::optional<int> frames = FramesUntilReturned(shot, 200);
    ASSERT_TRUE(frames);
    // The tolerance allows one frame of 0.02 s and a little rounding.
    EXPECT_NEAR(*frames * StepSeconds, 2.0f, 0.021f);
    EXPECT_EQ(engine.Pool().IdleCount("bullet"), 1u);
    for (const char* effect : {"redBf", "bulletFireEffect", "expEffect"}) EXPECT_EQ(ActiveCopies(effect), 0) << effect;
}

TEST_F(BulletTest, AReusedBulletStartsWithAnEmptyTrailAndAFreshLimit) {
    SceneObject& shot = Fire("bullet", {0.0f, 10.0f}, 90.0f);
    // Uses up three quarters of the two-second limit. If the timer carried over into the second
    // flight, that flight would end after about 0.5 s.
    Seconds(1.5f);
    cv::TrailRenderer& trail = *shot.GetComponent<cv::TrailRenderer>();
    ASSERT_GT(trail.SampleCount(), 1u);
    engine.Pool().Despawn(shot);  // as an enemy hit by it does

    SceneObject& again = Fire("bullet", {0.0f, -10.0f}, -90.0f);
    // The pool has to hand back the same object, or the trail taken above would belong to another
    // bullet.
    ASSERT_EQ(&again, &shot);
    // Checked before the next step, so the old samples must be gone by the time the spawn returns.
    EXPECT_EQ(trail.SampleCount(), 0u);
    const std::optional<int> frames = FramesUntilReturned(again, 200);
    ASSERT_TRUE(frames);
    EXPECT_NEAR(*frames * StepSeconds, 2.0f, 0.021f);
}

struct StraightCase {
    float degrees;
    float frameSeconds;
    int frames;  // ten physics steps of 0.02 s
};

class StraightTest : public BulletTest, public ::testing::WithParamInterface<StraightCase> {};

// A move is set once a frame and carried out by the next physics step: 2 units a step at one step a
// frame, also when a step comes only every other frame, and one move in a frame of two steps.
TEST_P(StraightTest, AGunBulletFliesOnAlongItsRotationTwoUnitsAMoveWhateverTheFrameTime) {
    const StraightCase& c = GetParam();
    SceneObject& shot = Fire("bullet", {0.0f, 20.0f}, c.degrees);
    Step(2, c.frameSeconds);  // the first move waits for the next physics step
    const Vec2 from = shot.GetTransform().Position();
    Step(c.frames, c.frameSeconds);
    const Vec2 flown = shot.GetTransform().Position() - from;
    // Each row makes ten moves of 2 units: 10 frames of 0.02 s, 20 frames of 0.01 s with a physics
    // step every other frame, or 10 frames of 0.04 s with one move each. At 30 degrees the 20
    // units come to about (17.3, 10).
    const Vec2 expected = cv::Quat::FromDegrees(c.degrees).Rotate({20.0f, 0.0f});
    EXPECT_NEAR(flown.x, expected.x, 1e-3f);
    EXPECT_NEAR(flown.y, expected.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Directions, StraightTest,
                         ::testing::Values(StraightCase{0.0f, 0.02f, 10}, StraightCase{30.0f, 0.02f, 10},
                                           StraightCase{135.0f, 0.02f, 10}, StraightCase{30.0f, 0.01f, 20},
                                           StraightCase{-60.0f, 0.04f, 10}));

struct HomingCase {
    Vec2 offset;  // from the shelter at the spawn
    Vec2 after;   // from the shelter after one move
};

class HomingTest : public BulletTest, public ::testing::WithParamInterface<HomingCase> {};

TEST_P(HomingTest, AFireballMovesAtMostAStepTowardTheShelterAndLandsOnItWithinOne) {
    // With the box off, the fireball cannot touch the shelter and burst, so its position can be
    // read right up to the centre.
    shelter->GetComponent<cv::BoxCollider2D>()->SetEnabled(false);
    SceneObject& fireball = Fire("fireball", ShelterAt + GetParam().offset);
    // Two frames make one move: the first sets it and the physics step of the second carries it
    // out.
    Steps(2);
    const Vec2 at = fireball.GetTransform().Position() - ShelterAt;
    EXPECT_NEAR(at.x, GetParam().after.x, 1e-4f);
    EXPECT_NEAR(at.y, GetParam().after.y, 1e-4f);
    if (GetParam().after == Vec2{}) {
        EXPECT_EQ(fireball.GetTransform().Position(), ShelterAt) << "exactly on it";
    }
}

// A move is at most 0.4 long. Offsets of 0.3 and 0.39 are shorter, so they end exactly at zero.
// The offset (-0.6, 0.8) has length 1, of which 0.6 is left: (-0.36, 0.48). From 5 the fireball
// gets to 4.6.
INSTANTIATE_TEST_SUITE_P(Distances, HomingTest,
                         ::testing::Values(HomingCase{{0.0f, 0.0f}, {0.0f, 0.0f}},
                                           HomingCase{{0.3f, 0.0f}, {0.0f, 0.0f}},
                                           HomingCase{{0.0f, -0.39f}, {0.0f, 0.0f}},
                                           HomingCase{{-0.6f, 0.8f}, {-0.36f, 0.48f}},
                                           HomingCase{{5.0f, 0.0f}, {4.6f, 0.0f}}));

TEST_F(BulletTest, ASecondVolleyReusesTheFirstOnesCopies) {
    const auto volley = [this] {
        for (int i = 0; i < 5; ++i) Fire("bullet", {static_cast<float>(i), 30.0f}, 90.0f);
        Fire("fireball", {-20.0f, 0.0f});
        // At 0.4 units per step of 0.02 s the fireball needs about 1.6 s to reach the shelter, so
        // its burst ends some 1.2 s into the next volley, still ahead of that volley's own hit.
        Seconds(4.0f);  // the fireball's burst lingers 3.65 s
    };
    volley();
    // Counts idle pooled copies as well, so an unchanged total after the second volley means that
    // nothing new was built.
    const std::size_t objects = engine.Objects().size();
    volley();
    EXPECT_EQ(engine.Objects().size(), objects);
    EXPECT_EQ(engine.Pool().IdleCount("bullet"), 5u);
    EXPECT_EQ(ActiveCopies("bullet"), 0);
}

}  // namespace
