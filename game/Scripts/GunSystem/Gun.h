#pragma once
#include <cstdint>
#include <string>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Animator;
class AudioSource;
class SceneObject;
class SpriteRenderer;
}  // namespace cv

namespace GunSystem {

class BulletCountSystem;

/// The shelter's gun turret: turns in steps between two limit markers, fires one pooled bullet per
/// shot while the magazine on the same object lasts, reloads for a while after each shot, and holds
/// the damage one bullet does. Battle mode shows and hides its on-screen controls.
class Gun : public cv::Behaviour {
public:
    /// The turret of the running game; set at creation, empty once it is destroyed.
    static inline cv::Ref<Gun> Instance;

    /// The muzzle: new bullets start at its position with its rotation.
    cv::Ref<cv::SceneObject> shootPoint;
    /// Template name of the gun's bullet.
    std::string bullet;
    /// Markers with trigger colliders that the turret touches at its left and right ends.
    cv::Ref<cv::SceneObject> leftLimit;
    cv::Ref<cv::SceneObject> rightLimit;
    /// Degrees turned per call at speed 1.
    float step = 2.0f;
    /// Multiplier of the step.
    float speed = 1.0f;
    /// Seconds of game time from a shot until the next one is possible.
    float reloadTime = 0.5f;
    /// The turret's on-screen controls, grouped under one object.
    cv::Ref<cv::SceneObject> controlButtons;

    void Awake() override;
    /// First frame: takes the sprite, animator, shot sound and magazine of its own object.
    void Start() override;

    /// Hit points one bullet takes from an enemy.
    int16_t Damage() const { return _damage; }

    /// Fires one bullet unless the magazine is empty or the gun is reloading (fire control).
    void Shoot();
    /// Turns counterclockwise by speed × step degrees unless the left marker is touched.
    void MoveLeft();
    /// Turns clockwise by speed × step degrees unless the right marker is touched.
    void MoveRight();

    /// One purchased improvement each: 2 more damage, 0.25 more speed, 0.1 s less reload time.
    void IncreaseBulletPower();
    void IncreaseRotationSpeed();
    void IncreaseReloadingSpeed();

    /// Touching a limit marker blocks the turn toward it while the contact lasts.
    void OnTriggerEnter2D(const cv::Contact2D& contact) override;
    void OnTriggerExit2D(const cv::Contact2D& contact) override;

private:
    void Turn(float degrees);
    /// Flips the sprite vertically once the barrel points beyond the upright range.
    void UpdateSystem();
    cv::Routine Reloading();

    int16_t _damage = 1;
    cv::Ref<cv::SpriteRenderer> _spriteRenderer;
    cv::Ref<cv::Animator> _animator;
    cv::Ref<cv::AudioSource> _shootSound;
    cv::Ref<BulletCountSystem> _bulletCountSystem;
    bool _isLeftLimitReached = false;
    bool _isRightLimitReached = false;
    bool _isGunReloaded = true;
};

}  // namespace GunSystem
