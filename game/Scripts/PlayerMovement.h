#pragma once
#include <array>

#include "VeskCache/VeskCache/VeskCache.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class Animator;
class Joystick;
class ParticleSystem;
class RigidBody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace cv

/// Flies the miner with its jetpack under the on-screen joystick: a velocity of fixed size in the
/// stick's direction, the jetpack fire, lights and facing, and the drill pointing the way it flies.
/// Does nothing in battle mode.
class PlayerMovement : public QRV::Global::Cache::VeskCache,
                       public QRV::Global::Cache::IVeskRun,
                       public QRV::Global::Cache::IVeskFixedRun {
public:
    /// Marker indices of drillStates.
    enum DrillPose { PoseRight = 0, PoseLeft = 1, PoseUp = 2, PoseDown = 3 };
    /// Indices of jetpackFire: note down comes before up here, unlike the poses.
    enum JetpackFire { FireRight = 0, FireLeft = 1, FireDown = 2, FireUp = 3 };
    /// The animator's bool parameter.
    static constexpr const char* IsFlying = "isFlying";

    /// World units per second.
    float speed = 4.0f;
    cv::Ref<cv::Animator> animator;
    /// The miner's picture; mirrored while flying left.
    cv::Ref<cv::SpriteRenderer> sprite;
    cv::Ref<cv::RigidBody2D> rb;
    cv::Ref<cv::SceneObject> drill;
    /// Where the drill sits for each direction, in DrillPose order.
    std::array<cv::Ref<cv::SceneObject>, 4> drillStates;
    /// Shown while flying right.
    cv::Ref<cv::SceneObject> jetpackLightLeft;
    /// Shown while flying left.
    cv::Ref<cv::SceneObject> jetpackLightRight;
    std::array<cv::Ref<cv::ParticleSystem>, 4> jetpackFire;
    cv::Ref<cv::Joystick> joystick;

    /// First frame: the first landing upgrade makes the miner faster for the whole game.
    void Start() override;
    /// Every frame: reads the joystick and steers.
    void Run() override;
    /// Every physics step: moves the body by the velocity of the last frame.
    void FixedRun() override;
    /// What one frame of stick input does: velocity, facing, lights, fire and drill pose.
    void Steer(cv::Vec2 input);
    void StopAllJetpackFire();

    /// The joystick's own object, hidden in battle mode.
    cv::SceneObject& JoystickObject() const;
    cv::Vec2 MoveVelocity() const { return _moveVelocity; }

private:
    float CurrentSpeed() const;
    void PlayFire(JetpackFire fire, bool richEffects);
    void PoseDrill(DrillPose pose);
    void SteerHorizontally(float x, bool richEffects);

    cv::Vec2 _moveInput;
    cv::Vec2 _moveVelocity;
};
