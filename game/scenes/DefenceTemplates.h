#pragma once
#include <array>
#include <cstdint>

// What the defence's templates and its world share: the template names and the collision
// categories. RegisterDefenceTemplates (DefenceScene.h) registers the templates.
namespace scenes::defence {

/// The gun's bullet and the flyers' fireballs (the boss's bursts with the extra explosion).
inline constexpr const char* GunBullet = "GunBullet";
inline constexpr const char* Fireball = "Fireball";
inline constexpr const char* BossFireball = "BossFireball";

/// The ordinary enemies in the wave director's order: walkers and flyers. Index 0, the ember beetle,
/// never comes to rainy Getkra; index 5, the spore mite, never to frozen Eokcon.
inline constexpr std::array<const char*, 6> Enemies{"AshCrawler", "EmberBat",   "CinderHound",
                                                    "WispDrone",  "MagmaGolem", "SporeTick"};
inline constexpr const char* Boss = "CinderWyrm";

/// The combat effects, by the Effects field each one fills.
inline constexpr const char* RedBurst = "RedBurst";        // redBf
inline constexpr const char* BlueBurst = "BlueBurst";      // blueBf
inline constexpr const char* HitSpark = "HitSpark";        // hitEffect
inline constexpr const char* BulletFire = "BulletFire";    // bulletFireEffect
inline constexpr const char* BlueFire = "BlueFire";        // bulletBlueFireEffect
inline constexpr const char* Explosion = "Explosion";      // expEffect

/// The surface the walkers walk on (world y): the shelter's floor and the top of the mine.
inline constexpr float GroundY = -9.5f;
/// A walker's centre stands this far above the ground (its pictures have the feet at the bottom
/// edge of 2 units); a hair more, so its box never grazes the mine's top row.
inline constexpr float WalkerCentreHeight = 1.05f;

/// The turret's barrel, from the hub it turns on to its muzzle, where bullets start.
inline constexpr float BarrelLength = 3.0f;
/// A gun bullet moves this far each displayed frame (its template's point ahead is this far ahead)
/// for the 2 s it flies: 20 units from the muzzle at 60 frames a second, 10 units a second.
inline constexpr float BulletStep = 1.0f / 6.0f;
inline constexpr float BulletFramesPerSecond = 60.0f;
inline constexpr float BulletSeconds = 2.0f;
/// How far from the turret's hub a bullet can hit: the battle view keeps this much in sight.
inline constexpr float BulletReach = BarrelLength + BulletStep * BulletFramesPerSecond * BulletSeconds;

/// Collision categories. The gun's bullets meet nothing but enemies with their solid box, so they
/// fly through the shelter's walls and roof and past the miner; their trigger still meets the world
/// (the mine's blocks).
namespace layer {
inline constexpr uint16_t World = 0x0001;  // every collider not set otherwise
inline constexpr uint16_t Enemy = 0x0002;
inline constexpr uint16_t GunBullet = 0x0004;
}  // namespace layer

}  // namespace scenes::defence
