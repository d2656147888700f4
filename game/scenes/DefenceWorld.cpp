#include <memory>

#include "Camera/CameraShake.h"
#include "DefenceScene.h"
#include "DefenceTemplates.h"
#include "Effects.h"
#include "EnemySystem/FlyEnemy.h"
#include "EnemySystem/Wave.h"
#include "GunSystem/BulletCountSystem.h"
#include "GunSystem/Gun.h"
#include "Shelter.h"
#include "UpgradesSystem.h"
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

namespace scenes {

namespace {

using cv::Color;
using cv::SceneObject;
using cv::Vec2;
using namespace defence;

// --- the shelter ------------------------------------------------------------------------------------
namespace shelter {
// The shelter stands on the ground at x 0; its walls' outer faces are at x ±7, where walkers stop,
// and its drawn dome peaks 7.3 units above the floor. The trigger reaches 3 units beyond the walls,
// so walkers start striking on their last steps to the wall, and up to the dome's top, where the
// fireballs burst.
constexpr Vec2 Centre{0.0f, GroundY + 3.65f};
constexpr Vec2 TriggerSize{20.0f, 8.3f};
}  // namespace shelter

// --- the turret ---------------------------------------------------------------------------------------
namespace turret {
constexpr Vec2 MountAt{0.0f, GroundY + 7.2f};  // the mount's bottom edge, sunk a little into the dome's top
constexpr Vec2 MountPicture{3.0f, 2.0f};
constexpr Vec2 Hub{0.0f, GroundY + 8.8f};  // where the gun turns
constexpr Vec2 GunPicture{4.0f, 1.5f};
constexpr Vec2 GunPivot{0.25f, 0.5f};  // the hub; the barrel points right from it
constexpr Vec2 BarrelBox{2.6f, 0.5f};
constexpr Vec2 BarrelBoxOffset{1.6f, 0.0f};
constexpr int MountOrder = 3;
constexpr int GunOrder = 4;
// The gun turns from below one horizon over the top to below the other, short of its own mount: the
// markers sit on a circle the barrel's box sweeps, 12 degrees beyond where it first touches them, so
// it stops 54 degrees below the horizon, past a walker at the wall (45 degrees down).
constexpr float MarkerRadius = 2.4f;
constexpr float RightMarkerDegrees = -66.0f;
constexpr float LeftMarkerDegrees = 180.0f - RightMarkerDegrees;
constexpr Vec2 MarkerSize{0.4f, 0.4f};
// Designer values of the gun: 2 degrees a turn at speed 1, half a second between shots.
constexpr float Step = 2.0f;
constexpr float Speed = 1.0f;
constexpr float ReloadSeconds = 0.5f;
constexpr const char* ShotSound = "Audio/gun_shot.wav";
constexpr float ShotVolume = 0.7f;
constexpr Color MuzzleLight = Color::Hex(0xffc070);
constexpr float MuzzleIntensity = 2.0f;  // out after four frames of the per-frame fade
constexpr float MuzzleRadius = 3.5f;
}  // namespace turret

// --- where enemies come from and go -------------------------------------------------------------------
namespace field {
// At the edges of the battle view (28 units out at 1280 x 720): a walk of some 22 units to the wall,
// 8 s for the fastest walker, so a miner called back by the alert is in time.
constexpr float SpawnX = 30.0f;
// Above the shelter's sides, where the flyers patrol at their cruising height, well within the
// turret's arc (about 53 degrees up from either horizon).
constexpr float FlyPointX = 5.0f;
// A day lasts 75 s: time to dig a little on the first one, and the alert gives the last 11 s.
constexpr float WaveSeconds = 75.0f;
}  // namespace field

SceneObject& Object(cv::Engine& engine, const char* name, Vec2 at) {
    SceneObject& o = engine.CreateObject(name);
    o.GetTransform().SetPosition(at);
    return o;
}

SceneObject& Child(cv::Engine& engine, const char* name, SceneObject& parent, Vec2 localPosition) {
    SceneObject& o = engine.CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(localPosition);
    return o;
}

Shelter& BuildShelter(cv::Engine& engine, CameraShake& shake) {
    SceneObject& o = Object(engine, "Shelter", shelter::Centre);
    o.SetTag("Shelter");
    auto& trigger = o.AddComponent<cv::BoxCollider2D>();
    trigger.SetSize(shelter::TriggerSize);
    trigger.SetTrigger(true);
    auto& service = o.AddComponent<Shelter>();
    service.cameraShake = &shake;
    return service;
}

std::shared_ptr<const cv::AnimatorController> GunAnimations() {
    // One picture, so the recoil shows as the muzzle's fire; the states time the reload.
    auto controller = std::make_shared<cv::AnimatorController>();
    controller->AddState("Idle", {"sprites/shelter/turret_gun.svg"}).AddState("Recoil", {"sprites/shelter/turret_gun.svg"});
    return controller;
}

cv::ParticleSettings MuzzleFire() {
    cv::ParticleSettings s;
    s.looping = false;
    s.playOnEnable = false;
    s.duration = 0.08f;
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, 16}};
    s.startLifetime = {0.06f, 0.16f};
    s.startSpeed = {4.0f, 9.0f};
    s.startSize = {0.15f, 0.4f};
    s.directionDegrees = 0.0f;  // along the barrel, turned with it
    s.spreadDegrees = 28.0f;
    s.startColor = Color::Hex(0xfff0b0);
    s.endColor = Color::Hex(0xff6a20, 0.0f);
    s.endSizeFactor = 0.4f;
    s.picture = "sprites/effects/particle_spark.svg";
    return s;
}

SceneObject& Marker(cv::Engine& engine, const char* name, float degrees) {
    SceneObject& o = Object(engine, name, turret::Hub + cv::Quat::FromDegrees(degrees).Rotate({turret::MarkerRadius, 0.0f}));
    auto& box = o.AddComponent<cv::BoxCollider2D>();
    box.SetSize(turret::MarkerSize);
    box.SetTrigger(true);
    return o;
}

struct Turret {
    GunSystem::Gun* gun;
    GunSystem::BulletCountSystem* magazine;
    cv::ParticleSystem* muzzleFire;
    cv::Light2D* muzzleLight;
};

Turret BuildTurret(cv::Engine& engine) {
    SceneObject& mount = Object(engine, "TurretMount", turret::MountAt);
    auto& base = mount.AddComponent<cv::SpriteRenderer>("sprites/shelter/turret_base.svg", turret::MountPicture);
    base.SetPivot({0.5f, 1.0f});
    base.SetSortingOrder(turret::MountOrder);

    SceneObject& o = Object(engine, "Turret", turret::Hub);
    // Kinematic, so its box meets the static limit markers; turned by its transform.
    o.AddComponent<cv::RigidBody2D>().SetBodyType(cv::RigidBodyType2D::Kinematic);
    auto& barrel = o.AddComponent<cv::BoxCollider2D>();
    barrel.SetSize(turret::BarrelBox);
    barrel.SetOffset(turret::BarrelBoxOffset);
    auto& sprite = o.AddComponent<cv::SpriteRenderer>("sprites/shelter/turret_gun.svg", turret::GunPicture);
    sprite.SetPivot(turret::GunPivot);
    sprite.SetSortingOrder(turret::GunOrder);
    o.AddComponent<cv::Animator>(GunAnimations());
    auto& shot = o.AddComponent<cv::AudioSource>();
    shot.SetClip(cv::AudioClip::Load(turret::ShotSound));
    shot.SetVolume(turret::ShotVolume);
    auto& magazine = o.AddComponent<GunSystem::BulletCountSystem>();
    auto& gun = o.AddComponent<GunSystem::Gun>();

    SceneObject& muzzle = Child(engine, "ShootPoint", o, {BarrelLength, 0.0f});
    auto& fire = muzzle.AddComponent<cv::ParticleSystem>(MuzzleFire());
    fire.SetSortingOrder(turret::GunOrder + 1);
    SceneObject& lightObject = Child(engine, "MuzzleLight", muzzle, {0.3f, 0.0f});
    auto& light = lightObject.AddComponent<cv::Light2D>(turret::MuzzleLight, turret::MuzzleIntensity, turret::MuzzleRadius);
    lightObject.SetActive(false);

    gun.shootPoint = &muzzle;
    gun.bullet = GunBullet;
    gun.leftLimit = &Marker(engine, "TurretLeftLimit", turret::LeftMarkerDegrees);
    gun.rightLimit = &Marker(engine, "TurretRightLimit", turret::RightMarkerDegrees);
    gun.step = turret::Step;
    gun.speed = turret::Speed;
    gun.reloadTime = turret::ReloadSeconds;
    return {&gun, &magazine, &fire, &light};
}

EnemySystem::Wave& BuildWave(cv::Engine& engine) {
    auto& wave = engine.CreateObject("Wave").AddComponent<EnemySystem::Wave>();
    wave.enemies.assign(Enemies.begin(), Enemies.end());
    wave.bossEnemies = {Boss};
    const float spawnY = GroundY + WalkerCentreHeight;
    wave.spawnPoints = {&Object(engine, "SpawnLeft", {-field::SpawnX, spawnY}),
                        &Object(engine, "SpawnRight", {field::SpawnX, spawnY})};
    wave.waveTime = field::WaveSeconds;
    for (const float x : {-field::FlyPointX, field::FlyPointX})
        Object(engine, "FlyPoint", {x, EnemySystem::FlyEnemy::CruiseHeight}).SetTag("FlyPoint");
    return wave;
}

Effects& BuildEffects(cv::Engine& engine, const Turret& turret) {
    auto& effects = engine.CreateObject("Effects").AddComponent<Effects>();
    effects.redBf = RedBurst;
    effects.blueBf = BlueBurst;
    effects.hitEffect = HitSpark;
    effects.bulletFireEffect = BulletFire;
    effects.bulletBlueFireEffect = BlueFire;
    effects.expEffect = Explosion;
    effects.fireEffect = turret.muzzleFire;
    effects.lightEffect = turret.muzzleLight;
    return effects;
}

}  // namespace

DefenceWorld BuildDefenceWorld(cv::Engine& engine, CameraShake& shake) {
    cv::BuildScope scope(engine);
    RegisterDefenceTemplates(engine);
    DefenceWorld world;
    world.shelter = &BuildShelter(engine, shake);
    const Turret turret = BuildTurret(engine);
    world.gun = turret.gun;
    world.magazine = turret.magazine;
    world.wave = &BuildWave(engine);
    world.upgrades = &engine.CreateObject("UpgradesSystem").AddComponent<UpgradesSystem>();
    world.effects = &BuildEffects(engine, turret);
    return world;
}

}  // namespace scenes
