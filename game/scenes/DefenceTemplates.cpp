#include "DefenceTemplates.h"

#include <memory>
#include <string>

#include "DefenceScene.h"
#include "EnemySystem/BossFlyEnemy.h"
#include "EnemySystem/DefaultEnemy.h"
#include "EnemySystem/FlyEnemy.h"
#include "GunSystem/Bullet.h"
#include "GunSystem/EnemyBullet.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "physics/BoxCollider2D.h"
#include "physics/RigidBody2D.h"
#include "render/Animator.h"
#include "render/AnimatorController.h"
#include "render/Light2D.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "render/TrailRenderer.h"

namespace scenes {

namespace {

using cv::Color;
using cv::SceneObject;
using cv::Vec2;
using QRV::Global::Cache::VeskCacheInstallMachine;
using namespace defence;

// Drawing order: shots behind the shelter (they seem to pass beside it), enemies and fireballs in
// front of it, effects over everything of the fight, the miner (20) over all.
namespace order {
constexpr int GunBullet = 1;
constexpr int Enemy = 6;
constexpr int Fireball = 7;
constexpr int Fire = 8;
constexpr int Burst = 9;
constexpr int Explosion = 10;
constexpr int Spark = 11;
}  // namespace order

// --- enemies ---------------------------------------------------------------------------------------
namespace enemy {
enum class Kind { Walker, Flyer, Boss };

struct Design {
    const char* name;  // template
    const char* art;   // file stem under sprites/enemies
    Kind kind;
    // Designer values of the fight: hit points, damage per strike, world units per second, and the
    // walker's pause after a strike (a flyer's is always 2 s).
    int16_t hp;
    int16_t damage;
    float speed;
    float attackSpeed;
    Vec2 picture;     // world units
    Vec2 body;        // the solid box, around the picture's centre
    Vec2 bodyOffset;
    Vec2 strikeAt;    // spark of a strike, facing left; mirrored for the right-facing side
    Color glow;
    float glowRadius;
    const char* strikeSound;
    // Drawn and hit this far below the body's path (world units): flyers all cruise at one height,
    // and two at one patrol point should not cover each other.
    float below = 0.0f;
};

constexpr float WalkerMass = 40.0f;  // kilograms: a bullet's push is lost on it
constexpr float FlyerMass = 1.5f;    // light, so the death push sends it tumbling
constexpr float GlowIntensity = 1.0f;  // a halo the enemy stands out of, against any sky
constexpr float StrikeVolume = 0.8f;
constexpr float WalkFramesPerSecond = 6.0f;
constexpr float FlyFramesPerSecond = 8.0f;
constexpr Vec2 MouthBelowCentre{0.0f, -0.55f};  // flyers throw fireballs from under the body
constexpr Vec2 BossMouth{1.6f, 0.0f};  // level with the jaw: fireballs start over the shelter's trigger

// Walkers' feet are at the bottom edge of their 2-unit pictures; boxes stop a hair above it.
constexpr std::array<Design, 7> Cast{{
    {Enemies[0], "ash_crawler", Kind::Walker, 4, 4, 1.4f, 1.2f, {2.0f, 2.0f}, {1.5f, 1.2f}, {0.0f, -0.35f},
     {-0.75f, -0.4f}, Color::Hex(0xff8a3a), 2.4f, "Audio/shelter_hit.wav"},
    {Enemies[1], "ember_bat", Kind::Flyer, 2, 5, 3.0f, 0.0f, {2.0f, 2.0f}, {1.4f, 0.9f}, {0.0f, 0.0f},
     {-0.5f, -0.5f}, Color::Hex(0xffa04a), 2.6f, "Audio/fireball.wav"},
    {Enemies[2], "cinder_hound", Kind::Walker, 2, 3, 2.6f, 0.9f, {2.0f, 2.0f}, {1.4f, 1.3f}, {0.0f, -0.3f},
     {-0.8f, -0.2f}, Color::Hex(0xff5a2a), 2.4f, "Audio/shelter_hit.wav"},
    // The drone's eye fills little of its picture: drawn larger, so it reads against the night skies.
    {Enemies[3], "wisp_drone", Kind::Flyer, 3, 7, 2.2f, 0.0f, {2.8f, 2.8f}, {1.6f, 1.6f}, {0.0f, 0.0f},
     {-0.7f, -0.7f}, Color::Hex(0x5aa8ff), 2.8f, "Audio/fireball.wav", 1.3f},
    {Enemies[4], "magma_golem", Kind::Walker, 7, 8, 0.9f, 2.0f, {2.0f, 2.0f}, {1.5f, 1.8f}, {0.0f, -0.05f},
     {-0.75f, 0.1f}, Color::Hex(0xff6a1a), 2.6f, "Audio/shelter_hit.wav"},
    {Enemies[5], "spore_tick", Kind::Walker, 2, 2, 2.0f, 0.7f, {2.0f, 2.0f}, {1.2f, 1.0f}, {0.0f, -0.45f},
     {-0.6f, -0.5f}, Color::Hex(0x9aff6a), 2.2f, "Audio/enemy_hit.wav"},
    // The boss takes a fight: some 20 s of steady hits from the gun a player has by day 10 (7 a hit,
    // five shots a second). It is drawn and hit well under its flight's height, about level with the
    // turret: a big target beside the dome, mostly under the status panels at the screen's upper left.
    {Boss, "boss_wyrm", Kind::Boss, 720, 12, 1.6f, 0.0f, {6.4f, 4.0f}, {4.8f, 2.4f}, {0.0f, 0.0f},
     {-1.6f, -0.6f}, Color::Hex(0xff4a2a), 5.0f, "Audio/boss_roar.wav", 7.0f},
}};

/// Walkers: walk, stand once within reach of the shelter, two attacks and the death. Flyers fly,
/// attack and die. "Die" leads nowhere: the copy goes back to the pool, which restarts its animator.
std::shared_ptr<const cv::AnimatorController> Animations(const Design& d) {
    const std::string stem = std::string("sprites/enemies/") + d.art + "_";
    const std::string attack = stem + "attack.svg";
    const bool walks = d.kind == Kind::Walker;
    const std::string move = walks ? "Walk" : "Fly";
    const std::string first = stem + (walks ? "walk_1.svg" : "fly_1.svg");
    const std::string second = stem + (walks ? "walk_2.svg" : "fly_2.svg");
    auto controller = std::make_shared<cv::AnimatorController>();
    controller->AddState(move, {first, second}, walks ? WalkFramesPerSecond : FlyFramesPerSecond)
        .AddState("Attack", {attack}, 1.0f, false)
        .AddState("Attack2", {second, attack}, 8.0f, false)
        .AddState("Die", {attack}, 1.0f, false)
        .AddBool(EnemySystem::EnemyBase::Walk, true)
        .AddBool(EnemySystem::EnemyBase::Attack, false)
        .AddTransition("Attack", move, EnemySystem::EnemyBase::Attack, false)
        .AddTransition("Attack2", move, EnemySystem::EnemyBase::Attack, false);
    if (walks) {
        controller->AddState("Stand", {first}, 1.0f, false)
            .AddTransition("Walk", "Stand", EnemySystem::EnemyBase::Walk, false)
            .AddTransition("Stand", "Walk", EnemySystem::EnemyBase::Walk, true);
    }
    return controller;
}

SceneObject& Point(cv::Engine& engine, const char* name, SceneObject& parent, Vec2 at) {
    SceneObject& o = engine.CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    return o;
}

EnemySystem::EnemyBase& AddBehaviour(SceneObject& o, const Design& d) {
    if (d.kind == Kind::Walker) return o.AddComponent<EnemySystem::DefaultEnemy>();
    auto& flyer = d.kind == Kind::Boss ? o.AddComponent<EnemySystem::BossFlyEnemy>() : o.AddComponent<EnemySystem::FlyEnemy>();
    flyer.fireBall = d.kind == Kind::Boss ? BossFireball : Fireball;
    const Vec2 mouth = d.kind == Kind::Boss ? BossMouth : MouthBelowCentre;
    flyer.shootPoint = &Point(o.GetEngine(), "ShootPoint", o, {mouth.x, mouth.y - d.below});
    return flyer;
}

SceneObject& Build(cv::Engine& engine, const Design& d) {
    SceneObject& o = engine.CreateObject(d.name);
    const bool walks = d.kind == Kind::Walker;
    auto& body = o.AddComponent<cv::RigidBody2D>();
    body.SetConstraints(cv::RigidbodyConstraints2D::FreezeRotation);
    if (walks) {
        // Walkers keep their height by themselves: the mine's blocks are no floor while the miner is
        // in the shelter, as their colliders are off then.
        body.SetGravityScale(0.0f);
        body.SetMass(WalkerMass);
    } else {
        body.SetBodyType(cv::RigidBodyType2D::Kinematic);  // dynamic only once dead, to fall
        body.SetMass(FlyerMass);
    }
    auto& box = o.AddComponent<cv::BoxCollider2D>();
    box.SetSize(d.body);
    box.SetOffset({d.bodyOffset.x, d.bodyOffset.y - d.below});
    // Enemies pass through each other: a wave comes out of two spawn points at once.
    box.SetCategory(layer::Enemy);
    box.SetCollidesWith(layer::World | layer::GunBullet);
    auto& sprite = o.AddComponent<cv::SpriteRenderer>(std::string("sprites/enemies/") + d.art +
                                                          (walks ? "_walk_1.svg" : "_fly_1.svg"),
                                                      d.picture);
    sprite.SetPivot({0.5f, 0.5f - d.below / d.picture.y});
    sprite.SetSortingOrder(order::Enemy);
    auto& animator = o.AddComponent<cv::Animator>(Animations(d));
    auto& strike = o.AddComponent<cv::AudioSource>();
    strike.SetClip(cv::AudioClip::Load(d.strikeSound));
    strike.SetVolume(StrikeVolume);
    SceneObject& glow = Point(engine, "Glow", o, {0.0f, -d.below});
    auto& light = glow.AddComponent<cv::Light2D>(d.glow, GlowIntensity, d.glowRadius);

    EnemySystem::EnemyBase& enemy = AddBehaviour(o, d);
    enemy.rb = &body;
    enemy.sr = &sprite;
    enemy.animator = &animator;
    enemy.glowLight = &light;
    enemy.hitPoint = &Point(engine, "HitPoint", o, {d.strikeAt.x, d.strikeAt.y - d.below});
    enemy.hitPointLeft = &Point(engine, "HitPointLeft", o, {-d.strikeAt.x, d.strikeAt.y - d.below});
    enemy.hp = d.hp;
    enemy.damage = d.damage;
    enemy.speed = d.speed;
    if (walks) enemy.attackSpeed = d.attackSpeed;
    enemy.isSpriteXFlip = false;  // the pictures face right
    o.AddComponent<VeskCacheInstallMachine>();
    return o;
}
}  // namespace enemy

// --- projectiles -----------------------------------------------------------------------------------
namespace shot {
constexpr Vec2 BulletPicture{0.5f, 0.19f};
constexpr float BulletMass = 0.01f;  // kilograms: a walker of 40 kg hardly feels it
// The solid box reaches back along the tracer, so even a bullet moving its most (2 units a frame)
// could not step over the narrowest enemy (1.2 units) between two steps.
constexpr Vec2 BulletBody{1.0f, 0.3f};
constexpr Vec2 BulletBodyOffset{-0.25f, 0.0f};
constexpr Vec2 BulletTrigger{0.5f, 0.2f};
constexpr Vec2 TowardPoint{BulletStep, 0.0f};  // a frame's move ahead: the bullet's speed
constexpr float TrailSeconds = 0.08f;
constexpr float TrailWidth = 0.12f;
constexpr Color TrailColor = Color::Hex(0xffe08a);

// Only the fireball picture's round head is shown, and its tail is a trail along the real flight: the
// picture flies right, but a fireball is thrown turned half round and flies steeply down.
constexpr cv::RectF FireballHead{0.47f, 0.094f, 0.441f, 0.8125f};  // clear of the tail's end
constexpr Vec2 FireballPicture{0.4f, 0.41f};
constexpr Vec2 FireballBody{0.45f, 0.45f};
constexpr Color FireballGlow = Color::Hex(0x5aa8ff);
constexpr float FireballTrailSeconds = 0.18f;
constexpr float FireballTrailWidth = 0.36f;
constexpr float BossFireballScale = 1.6f;

SceneObject& GunBulletTemplate(cv::Engine& engine) {
    SceneObject& o = engine.CreateObject(GunBullet);
    o.SetTag("Bullet");
    auto& body = o.AddComponent<cv::RigidBody2D>();
    // Dynamic, moved by its own kinematic steps: Box2D lets two kinematic bodies pass each other
    // unseen, and the flyers are kinematic while they live.
    body.SetGravityScale(0.0f);
    body.SetMass(BulletMass);
    body.SetConstraints(cv::RigidbodyConstraints2D::FreezeRotation);
    auto& solid = o.AddComponent<cv::BoxCollider2D>();
    solid.SetSize(BulletBody);
    solid.SetOffset(BulletBodyOffset);
    solid.SetCategory(layer::GunBullet);
    solid.SetCollidesWith(layer::Enemy);
    auto& trigger = o.AddComponent<cv::BoxCollider2D>();
    trigger.SetSize(BulletTrigger);
    trigger.SetTrigger(true);
    trigger.SetCategory(layer::GunBullet);
    trigger.SetCollidesWith(layer::World);
    o.AddComponent<cv::SpriteRenderer>("sprites/shelter/bullet.svg", BulletPicture).SetSortingOrder(order::GunBullet);
    auto& trail = o.AddComponent<cv::TrailRenderer>();
    trail.SetLifetime(TrailSeconds);
    trail.SetStartWidth(TrailWidth);
    trail.SetEndWidth(0.0f);
    trail.SetStartColor(TrailColor);
    trail.SetEndColor(TrailColor.WithAlpha(0.0f));
    trail.SetBlend(cv::BlendMode::Additive);
    trail.SetSortingOrder(order::GunBullet);
    SceneObject& ahead = engine.CreateObject("TowardPoint", &o);
    ahead.GetTransform().SetLocalPosition(TowardPoint);
    auto& bullet = o.AddComponent<GunSystem::Bullet>();
    bullet.rb = &body;
    bullet.towardPoint = &ahead;
    bullet.trail = &trail;
    o.AddComponent<VeskCacheInstallMachine>();
    return o;
}

SceneObject& FireballTemplate(cv::Engine& engine, const char* name, bool withExplosion) {
    SceneObject& o = engine.CreateObject(name);
    if (withExplosion) o.GetTransform().SetLocalScale({BossFireballScale, BossFireballScale});
    auto& body = o.AddComponent<cv::RigidBody2D>();
    body.SetBodyType(cv::RigidBodyType2D::Kinematic);
    auto& box = o.AddComponent<cv::BoxCollider2D>();
    box.SetSize(FireballBody);
    box.SetTrigger(true);
    auto& sprite = o.AddComponent<cv::SpriteRenderer>("sprites/effects/fireball.svg", FireballPicture);
    sprite.SetRegion(FireballHead);
    sprite.SetSortingOrder(order::Fireball);
    auto& trail = o.AddComponent<cv::TrailRenderer>();
    trail.SetLifetime(FireballTrailSeconds);
    trail.SetStartWidth(FireballTrailWidth);
    trail.SetEndWidth(0.0f);
    trail.SetStartColor(Color::Hex(0x6cc6ff, 0.9f));
    trail.SetEndColor(Color::Hex(0x1f6fe0, 0.0f));
    trail.SetBlend(cv::BlendMode::Additive);
    trail.SetSortingOrder(order::Fireball);
    engine.CreateObject("Glow", &o).AddComponent<cv::Light2D>(FireballGlow, 0.8f, 1.6f);
    auto& fireball = o.AddComponent<GunSystem::EnemyBullet>();
    fireball.rb = &body;
    fireball.isWithAdditionalExp = withExplosion;
    o.AddComponent<VeskCacheInstallMachine>();
    return o;
}
}  // namespace shot

// --- combat effects ----------------------------------------------------------------------------------
namespace fx {
constexpr Color Red = Color::Hex(0xff5a3a);
constexpr Color Blue = Color::Hex(0x5aa8ff);

/// A picture with a small light, for the bursts that last a blink.
SceneObject& Flash(cv::Engine& engine, const char* name, const char* picture, Color light) {
    SceneObject& o = engine.CreateObject(name);
    auto& sprite = o.AddComponent<cv::SpriteRenderer>(picture);
    sprite.SetBlend(cv::BlendMode::Additive);
    sprite.SetSortingOrder(order::Burst);
    o.AddComponent<cv::Light2D>(light, 0.9f, 1.6f);
    return o;
}

/// Flames licking up where a shot burst, dying down well before the copy goes back (3.65 s).
cv::ParticleSettings Flames(Color hot, Color cool) {
    cv::ParticleSettings s;
    s.looping = false;
    s.duration = 2.4f;
    s.emissionRate = 22.0f;
    s.bursts = {{0.0f, 8}};
    s.startLifetime = {0.35f, 0.65f};
    s.startSpeed = {0.4f, 1.2f};
    s.startSize = {0.3f, 0.6f};
    s.directionDegrees = 90.0f;
    s.spreadDegrees = 40.0f;
    s.emitRadius = 0.2f;
    s.startColor = hot;
    s.endColor = cool.WithAlpha(0.0f);
    s.endSizeFactor = 0.2f;
    s.picture = "sprites/effects/particle_dot.svg";
    return s;
}

cv::ParticleSettings Smoke(int puffs, float rising) {
    cv::ParticleSettings s;
    s.looping = false;
    s.duration = 0.1f;
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, puffs}};
    s.startLifetime = {1.2f, 2.2f};
    s.startSpeed = {0.2f, rising};
    s.startSize = {0.5f, 0.9f};
    s.spreadDegrees = 70.0f;
    s.startColor = Color::Hex(0x6a5e58, 0.55f);
    s.endColor = Color::Hex(0x3a3634, 0.0f);
    s.endSizeFactor = 2.2f;
    s.picture = "sprites/effects/smoke_puff.svg";
    s.blend = cv::BlendMode::Alpha;
    return s;
}

cv::ParticleSettings Sparks(int count, float fastest, Color color) {
    cv::ParticleSettings s;
    s.looping = false;
    s.duration = 0.1f;
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, count}};
    s.startLifetime = {0.15f, 0.35f};
    s.startSpeed = {fastest * 0.4f, fastest};
    s.startSize = {0.08f, 0.2f};
    s.spreadDegrees = 360.0f;
    s.gravity = {0.0f, -9.0f};
    s.startColor = color;
    s.endColor = color.WithAlpha(0.0f);
    s.picture = "sprites/effects/particle_spark.svg";
    return s;
}

/// The companion fire of a burst: its picture at the heart, flames, a puff of smoke and a glow.
SceneObject& Fire(cv::Engine& engine, const char* name, const char* picture, Color hot, Color cool) {
    SceneObject& o = engine.CreateObject(name);
    auto& sprite = o.AddComponent<cv::SpriteRenderer>(picture, Vec2{0.75f, 1.0f});
    sprite.SetPivot({0.5f, 1.0f});
    sprite.SetSortingOrder(order::Fire);
    o.AddComponent<cv::ParticleSystem>(Flames(hot, cool)).SetSortingOrder(order::Fire);
    engine.CreateObject("Smoke", &o).AddComponent<cv::ParticleSystem>(Smoke(3, 0.6f)).SetSortingOrder(order::Fire - 1);
    engine.CreateObject("Glow", &o).AddComponent<cv::Light2D>(hot, 0.7f, 2.0f);
    return o;
}

/// The extra explosion: a flash of its picture swelling and fading, flying sparks and smoke.
SceneObject& ExplosionTemplate(cv::Engine& engine) {
    SceneObject& o = engine.CreateObject(Explosion);
    cv::ParticleSettings ball;
    ball.looping = false;
    ball.duration = 0.1f;
    ball.emissionRate = 0.0f;
    ball.bursts = {{0.0f, 2}};
    ball.startLifetime = {0.4f, 0.55f};
    ball.startSpeed = {0.0f, 0.4f};
    ball.startSize = {1.6f, 2.0f};
    ball.spreadDegrees = 360.0f;
    ball.startColor = Color::Hex(0xfff0c0);
    ball.endColor = Color::Hex(0xff6a20, 0.0f);
    ball.endSizeFactor = 1.5f;
    ball.picture = "sprites/effects/explosion.svg";
    o.AddComponent<cv::ParticleSystem>(ball).SetSortingOrder(order::Explosion);
    engine.CreateObject("Sparks", &o)
        .AddComponent<cv::ParticleSystem>(Sparks(24, 7.0f, Color::Hex(0xffc04a)))
        .SetSortingOrder(order::Explosion);
    engine.CreateObject("Smoke", &o).AddComponent<cv::ParticleSystem>(Smoke(5, 1.0f)).SetSortingOrder(order::Fire - 1);
    return o;
}

/// The spark of a strike on the shelter; Effects plays its particles when it takes the copy.
SceneObject& HitSparkTemplate(cv::Engine& engine) {
    SceneObject& o = engine.CreateObject(HitSpark);
    auto& sprite = o.AddComponent<cv::SpriteRenderer>("sprites/effects/hit_spark.svg");
    sprite.SetBlend(cv::BlendMode::Additive);
    sprite.SetSortingOrder(order::Spark);
    cv::ParticleSettings s = Sparks(14, 5.0f, Color::Hex(0xffe08a));
    s.playOnEnable = false;
    o.AddComponent<cv::ParticleSystem>(s).SetSortingOrder(order::Spark);
    return o;
}
}  // namespace fx

}  // namespace

void RegisterDefenceTemplates(cv::Engine& engine) {
    cv::TemplateLibrary& templates = engine.Templates();
    for (const enemy::Design& d : enemy::Cast)
        templates.Register(d.name, [&d](cv::Engine& e) -> SceneObject& { return enemy::Build(e, d); });
    templates.Register(GunBullet, shot::GunBulletTemplate);
    templates.Register(Fireball, [](cv::Engine& e) -> SceneObject& { return shot::FireballTemplate(e, Fireball, false); });
    templates.Register(BossFireball,
                       [](cv::Engine& e) -> SceneObject& { return shot::FireballTemplate(e, BossFireball, true); });
    templates.Register(RedBurst, [](cv::Engine& e) -> SceneObject& {
        return fx::Flash(e, RedBurst, "sprites/effects/red_burst.svg", fx::Red);
    });
    templates.Register(BlueBurst, [](cv::Engine& e) -> SceneObject& {
        return fx::Flash(e, BlueBurst, "sprites/effects/blue_burst.svg", fx::Blue);
    });
    templates.Register(BulletFire, [](cv::Engine& e) -> SceneObject& {
        return fx::Fire(e, BulletFire, "sprites/effects/bullet_fire.svg", Color::Hex(0xffb040), Color::Hex(0xd2381a));
    });
    templates.Register(BlueFire, [](cv::Engine& e) -> SceneObject& {
        return fx::Fire(e, BlueFire, "sprites/effects/blue_fire.svg", Color::Hex(0x8ad0ff), Color::Hex(0x2a4ad2));
    });
    templates.Register(Explosion, fx::ExplosionTemplate);
    templates.Register(HitSpark, fx::HitSparkTemplate);
}

}  // namespace scenes
