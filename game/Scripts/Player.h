#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
}  // namespace cv
namespace GunSystem {
class Gun;
}
class PlayerMovement;

/// The miner's central component: the drill's power and level, the short drilling effect on every
/// block hit, and battle mode, in which the miner is frozen and the turret's controls replace the
/// joystick.
class Player : public cv::Behaviour {
public:
    /// The miner of the running game; set at creation, empty once it is destroyed.
    static inline cv::Ref<Player> Instance;

    cv::Ref<cv::SceneObject> drillLight;
    cv::Ref<cv::SceneObject> disableBattleButton;
    cv::Ref<cv::ParticleSystem> drillPS;
    cv::Ref<PlayerMovement> pM;
    cv::Ref<GunSystem::Gun> gun;
    /// Drill pictures (data paths) by level; entry 0 is the starting drill. One more entry than the
    /// shop has drill improvements; levels past the last entry keep showing it.
    std::vector<std::string> drills;
    cv::Ref<cv::SpriteRenderer> drillSR;

    void Awake() override;
    /// First frame: takes the shelter's turret when the scene did not set one.
    void Start() override;

    /// Strength a hit removes from a block.
    int16_t DrillPower() const { return _drillPower; }
    void SetDrillPower(int16_t value) { _drillPower = value; }
    bool BattleMode() const { return _battleMode; }
    void SetBattleMode(bool value) { _battleMode = value; }
    uint16_t DrillLevel() const { return _drillID; }
    bool IsDrillWorking() const { return _isDrillWork; }

    /// Freezes the miner and swaps the joystick for the turret's controls (battle-mode button).
    void ActivateBattleMode();
    /// Lets the miner fly again and brings the joystick back (leave-battle button).
    void DisableBattleMode();
    /// The next drill: its picture (the last one stays once they run out), and 2 more power
    /// (improvements shop).
    void UpgradeDrill();
    /// A block was hit: flashes the drill effect and buzzes the gamepad, unless a flash is already
    /// running.
    void DrillWork();

private:
    cv::Routine StartDrillPSEffect();
    bool RichEffects() const;
    void ShowTurretControls(bool visible);

    int16_t _drillPower = 1;
    uint16_t _drillID = 0;
    bool _battleMode = false;
    bool _isDrillWork = false;
};
