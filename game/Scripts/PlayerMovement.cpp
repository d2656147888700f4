#include "PlayerMovement.h"

#include "DataBase/DB.h"
#include "Improvements.h"
#include "Player.h"
#include "core/SceneObject.h"
#include "core/Time.h"
#include "physics/RigidBody2D.h"
#include "render/Animator.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "ui/Joystick.h"

namespace {
constexpr int SpeedUpgrade = 0;            // the landing upgrade that makes the miner faster
constexpr float SpeedUpgradeBonus = 0.6f;  // world units per second
constexpr double SteepInput = 0.7;         // beyond this the stick counts as pointing up or down
constexpr float NoInput = 0.00001f;

bool RichEffects() { return DataBase::DB::Access->GraphicsQuality() != DataBase::DB::LowGraphicsQuality; }
}  // namespace

void PlayerMovement::Start() {
    if (DataBase::DB::Access->gameData->chosenUpgrade == SpeedUpgrade) speed += SpeedUpgradeBonus;
}

float PlayerMovement::CurrentSpeed() const {
    // A scene without the shop (tests, the gallery) flies at the base speed.
    return speed + (Improvements::Instance ? Improvements::Instance->CurrentSpeedBoost() : 0.0f);
}

void PlayerMovement::Run() {
    if (Player::Instance->BattleMode()) return;
    Steer({joystick->Horizontal(), joystick->Vertical()});
}

void PlayerMovement::Steer(cv::Vec2 input) {
    _moveInput = input;
    const float length = _moveInput.Length();
    const cv::Vec2 direction = length > NoInput ? _moveInput / length : cv::Vec2{};
    _moveVelocity = direction * CurrentSpeed();

    const bool rich = RichEffects();
    SteerHorizontally(_moveInput.x, rich);

    // After the horizontal step, so a steep stick ends with the vertical fire and pose.
    const double y = _moveInput.y;
    if (y > SteepInput) {
        PlayFire(FireUp, rich);
        PoseDrill(PoseUp);
    } else if (y < -SteepInput) {
        PlayFire(FireDown, rich);
        PoseDrill(PoseDown);
    }
}

void PlayerMovement::SteerHorizontally(float x, bool richEffects) {
    if (x == 0.0f) {
        // The fire that last played goes on, and the drill keeps its pose.
        animator->SetBool(IsFlying, false);
        jetpackLightLeft->SetActive(false);
        jetpackLightRight->SetActive(false);
        return;
    }
    const bool right = x > 0.0f;
    animator->SetBool(IsFlying, true);
    sprite->SetFlipX(!right);
    const double wide = x;
    if (wide > -SteepInput && wide < SteepInput) Player::Instance->drillSR->SetFlipY(false);
    PlayFire(right ? FireRight : FireLeft, richEffects);
    jetpackLightLeft->SetActive(right);
    jetpackLightRight->SetActive(!right);
    PoseDrill(right ? PoseRight : PoseLeft);
}

void PlayerMovement::PlayFire(JetpackFire fire, bool richEffects) {
    if (!richEffects) return;
    StopAllJetpackFire();
    jetpackFire[fire]->Play();
}

void PlayerMovement::StopAllJetpackFire() {
    for (const cv::Ref<cv::ParticleSystem>& fire : jetpackFire) fire->Stop();
}

void PlayerMovement::PoseDrill(DrillPose pose) {
    // The marker's world pose becomes the drill's local pose: right when the drill's parent sits at
    // the origin unturned, which the miner's object tree arranges.
    const cv::Transform& marker = drillStates[pose]->GetTransform();
    cv::Transform& target = drill->GetTransform();
    target.SetLocalPosition(marker.Position());
    target.SetLocalRotation(marker.Rotation());
}

void PlayerMovement::FixedRun() {
    if (Player::Instance->BattleMode()) return;
    rb->MovePosition(rb->GetTransform().Position() + _moveVelocity * cv::Time::DeltaTime());
}

cv::SceneObject& PlayerMovement::JoystickObject() const { return joystick->Owner(); }
