/*
 * Turns player input into shots and turret steps. A shot passes the magazine and reload checks,
 * uses a round, plays its effects and spawns a pooled bullet, while a routine holds the gun until
 * reloading is over. Turning is gated by two flags that the limit markers' contacts set and clear,
 * and each turn also updates the sprite's flip.
 */
#include "GunSystem/Gun.h"

#include "DataBase/DB.h"
#include "Effects.h"
#include "GunSystem/BulletCountSystem.h"
#include "RunStats.h"
#include "audio/AudioSource.h"
#include "core/Engine.h"
#include "core/SceneObject.h"
#include "render/Animator.h"
#include "render/SpriteRenderer.h"

namespace GunSystem {
namespace {
constexpr int16_t PowerPerImprovement = 2;
constexpr float SpeedPerImprovement = 0.25f;
constexpr float ReloadSecondsPerImprovement = 0.1f;
// The sprite stays upright while the rotation's quaternion z lies in (-0.6, 0.75]: a turn from
// just above -73.74 degrees up to 97.18 degrees.
constexpr float UprightLowestZ = -0.6f;
constexpr float UprightHighestZ = 0.75f;
}  // namespace

void Gun::Awake() { Instance = this; }

void Gun::Start() {
    _spriteRenderer = GetComponent<cv::SpriteRenderer>();
    _animator = GetComponent<cv::Animator>();
    _shootSound = GetComponent<cv::AudioSource>();
    _bulletCountSystem = GetComponent<BulletCountSystem>();
}

void Gun::Shoot() {
    // The magazine does not check for zero itself, so this test keeps its count from going
    // negative.
    if (_bulletCountSystem->BulletCount() == 0 || !_isGunReloaded) return;
    // Blocks further shots until the reload routine sets it again.
    _isGunReloaded = false;
    _animator->Play("Recoil");
    StartRoutine(Reloading());
    _bulletCountSystem->UseBullet();
    const DataBase::DB& store = *DataBase::DB::Access;
    if (store.GraphicsQuality() != DataBase::DB::LowGraphicsQuality) Effects::Instance->Shoot();
    if (store.IsSFXOn()) _shootSound->Play();
    const cv::Transform& muzzle = shootPoint->GetTransform();
    GetEngine().Pool().Spawn(bullet, muzzle.Position(), muzzle.Rotation());
    RunStats::CountShotFired();
}

// Waits in game time, so a reload stands still while the game is frozen.
cv::Routine Gun::Reloading() {
    co_await cv::WaitSeconds{reloadTime};
    _animator->Play("Idle");
    _isGunReloaded = true;
}

void Gun::MoveLeft() {
    // Only the turn toward the touched marker is blocked; the other direction stays free, which is
    // how the turret gets away from it.
    if (!_isLeftLimitReached) Turn(speed * step);
}

void Gun::MoveRight() {
    if (!_isRightLimitReached) Turn(-speed * step);
}

void Gun::Turn(float degrees) {
    cv::Transform& turret = GetTransform();
    // Turns the local rotation, whereas the flip below reads the world rotation, so a turned
    // parent counts there too.
    turret.SetLocalRotation(cv::Quat::FromDegrees(degrees) * turret.LocalRotation());
    UpdateSystem();
}

void Gun::UpdateSystem() {
    // For a turn in the plane, z is the sine of half the angle: 90 degrees gives about 0.71 and
    // stays upright, 120 gives about 0.87 and flips.
    const float z = GetTransform().Rotation().z;
    _spriteRenderer->SetFlipY(!(UprightLowestZ < z && z <= UprightHighestZ));
}

void Gun::IncreaseBulletPower() { _damage = static_cast<int16_t>(_damage + PowerPerImprovement); }

// At the default step of 2, the first improvement raises a turn from 2 to 2.5 degrees per call.
void Gun::IncreaseRotationSpeed() { speed += SpeedPerImprovement; }

void Gun::IncreaseReloadingSpeed() { reloadTime -= ReloadSecondsPerImprovement; }

void Gun::OnTriggerEnter2D(const cv::Contact2D& contact) {
    if (contact.otherObject == leftLimit) _isLeftLimitReached = true;
    else if (contact.otherObject == rightLimit) _isRightLimitReached = true;
}

void Gun::OnTriggerExit2D(const cv::Contact2D& contact) {
    if (contact.otherObject == leftLimit) _isLeftLimitReached = false;
    else if (contact.otherObject == rightLimit) _isRightLimitReached = false;
}

}  // namespace GunSystem
