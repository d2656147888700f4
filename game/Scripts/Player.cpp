#include "Player.h"

#include <algorithm>

#include "ControlPanel.h"
#include "DataBase/DB.h"
#include "GunSystem/Gun.h"
#include "PlayerMovement.h"
#include "Settings/Rumble.h"
#include "core/SceneObject.h"
#include "physics/RigidBody2D.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"

namespace {
constexpr float DrillEffectSeconds = 0.1f;
constexpr int16_t PowerPerUpgrade = 2;
}  // namespace

void Player::Awake() { Instance = this; }

void Player::Start() {
    // The turret comes with the shelter's own template, which may be built after the miner.
    if (!gun) gun = GunSystem::Gun::Instance;
}

void Player::ShowTurretControls(bool visible) {
    if (gun && gun->controlButtons) gun->controlButtons->SetActive(visible);
}

void Player::ActivateBattleMode() {
    SetBattleMode(true);
    pM->rb->SetConstraints(cv::RigidbodyConstraints2D::FreezeAll);
    ControlPanel::Instance->SetControlButtonsActive(false);
    disableBattleButton->SetActive(true);
    pM->JoystickObject().SetActive(false);
    ShowTurretControls(true);
}

void Player::DisableBattleMode() {
    SetBattleMode(false);
    // Free first, then freeze rotation again: the miner flies but never turns.
    pM->rb->SetConstraints(cv::RigidbodyConstraints2D::None);
    pM->rb->SetConstraints(cv::RigidbodyConstraints2D::FreezeRotation);
    ControlPanel::Instance->SetControlButtonsActive(true);
    disableBattleButton->SetActive(false);
    pM->JoystickObject().SetActive(true);
    ShowTurretControls(false);
}

void Player::UpgradeDrill() {
    ++_drillID;
    _drillPower = static_cast<int16_t>(_drillPower + PowerPerUpgrade);
    // Past the last picture the drill keeps it: the level and the power still go up together.
    if (!drills.empty()) drillSR->SetPicture(drills[std::min<std::size_t>(_drillID, drills.size() - 1)]);
}

void Player::DrillWork() {
    if (!_isDrillWork) StartRoutine(StartDrillPSEffect());
}

bool Player::RichEffects() const {
    return DataBase::DB::Access->GraphicsQuality() != DataBase::DB::LowGraphicsQuality;
}

cv::Routine Player::StartDrillPSEffect() {
    _isDrillWork = true;
    Rumble::Drilling(DrillEffectSeconds);
    if (RichEffects()) drillPS->Play();
    drillLight->SetActive(true);
    co_await cv::WaitSeconds{DrillEffectSeconds};
    drillLight->SetActive(false);
    if (RichEffects()) drillPS->Stop();
    _isDrillWork = false;
}
