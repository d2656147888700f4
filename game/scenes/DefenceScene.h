#pragma once
#include "core/Ref.h"

namespace cv {
class Camera;
class Engine;
class SceneObject;
}  // namespace cv
class CameraShake;
class Effects;
class Shelter;
class UpgradesSystem;
namespace EnemySystem {
class Wave;
}
namespace GunSystem {
class BulletCountSystem;
class Gun;
}  // namespace GunSystem

namespace scenes {

/// The defence services of the game scene, as BuildDefenceWorld made them; the interface binds its
/// displays and controls to them.
struct DefenceWorld {
    cv::Ref<EnemySystem::Wave> wave;
    cv::Ref<Shelter> shelter;
    cv::Ref<GunSystem::Gun> gun;
    cv::Ref<GunSystem::BulletCountSystem> magazine;
    cv::Ref<UpgradesSystem> upgrades;
    cv::Ref<Effects> effects;
};

/// Registers the defence templates: the ordinary enemies, the boss, the gun's bullet, the fireball
/// and the combat effects.
void RegisterDefenceTemplates(cv::Engine& engine);

/// The world side of the defence: the shelter object tagged "Shelter" with its contact trigger, the
/// turret with its limit markers and muzzle effects, the spawn and patrol points, and the services
/// (wave director, shelter, gun and magazine, upgrade unlocks, effects) with their designer values.
/// Registers the defence templates. `shake` is the camera's shake, shaken by every hit-point change.
DefenceWorld BuildDefenceWorld(cv::Engine& engine, CameraShake& shake);

/// The defence interface on `canvas`: the day counter and timer bar with the alert, the boss bar, the
/// wave-cleared message, the shelter's hit-point bar and number, the damage outline, the broken glass,
/// the game-over panel, the magazine with its refill buttons, the repair button, the turret's controls
/// (shown only in battle mode) and the achievement banner; binds every one of them to `world`.
/// Returns the objects the shelter's zone shows and hides (the hit-point bar and the magazine text).
struct DefenceDisplays {
    cv::Ref<cv::SceneObject> hpBar;
    cv::Ref<cv::SceneObject> bulletCountText;
};
DefenceDisplays BuildDefenceInterface(cv::Engine& engine, cv::SceneObject& canvas, const DefenceWorld& world);

/// The pins at the screen's edges that point at attackers `camera` does not show, and during the
/// alert at where the coming attack appears; on `canvas`, under what is built on it later.
void BuildEdgeMarkers(cv::Engine& engine, cv::SceneObject& canvas, EnemySystem::Wave& wave, cv::Camera& camera);

}  // namespace scenes
