#pragma once
#include "core/Ref.h"

namespace cv {
class Engine;
class SceneObject;
}  // namespace cv

namespace scenes {

/// The game's controls that keys and the gamepad work besides the panels' own.
struct KeyTargets {
    cv::Ref<cv::SceneObject> shopButton;
    cv::Ref<cv::SceneObject> battleButton;
    cv::Ref<cv::SceneObject> leaveBattleButton;
    /// Holds TurnLeftButton, TurnRightButton and FireButton.
    cv::Ref<cv::SceneObject> turretControls;
    cv::Ref<cv::SceneObject> goldRefill;
    cv::Ref<cv::SceneObject> raspberylRefill;
    /// Holds RepairButton.
    cv::Ref<cv::SceneObject> shelterStatus;
};

/// Binds the keys (and the gamepad buttons that stand for them) to the on-screen controls, each key
/// pressing or holding its control's own button: at the console E opens the shop and B enters battle
/// mode; in battle mode Left/Right, A/D and the left stick turn the turret, F, Up, W and Return
/// (the pad's A) fire, R refills (gold first, raspberyl without gold), H repairs, B or Q leaves.
/// Beside each control a key cap and a pad button show while the keyboard or the pad was used last.
void BuildKeyBindings(cv::Engine& engine, const KeyTargets& targets);

}  // namespace scenes
