#pragma once
#include "core/Ref.h"

namespace cv {
class Engine;
class SceneObject;
}  // namespace cv
class AdditionalUIZoneShow;
class Player;

namespace scenes {

/// Handles to what BuildMinerAndEconomy made that other parts of the game scene hook into.
struct MinerRig {
    cv::Ref<Player> player;
    /// The camera object that CameraShake sits on (the shelter shakes it).
    cv::Ref<cv::SceneObject> camera;
    /// The button that opens the improvements shop; the shop binds its click.
    cv::Ref<cv::SceneObject> improvementsButton;
    /// The console's button that enters battle mode.
    cv::Ref<cv::SceneObject> battleModeButton;
    /// Shows the wallet, and also the shelter's hit-point bar and ammunition count once set.
    cv::Ref<AdditionalUIZoneShow> uiZone;
    /// The user-interface canvas of the miner's controls and the wallet.
    cv::Ref<cv::SceneObject> canvas;
};

/// Registers the resource templates "gold", "raspberyl" and "sapphire".
void RegisterResourceTemplates(cv::Engine& engine);

/// The miner, its camera rig and parallax layers, the shelter's zones and converter, the joystick,
/// the control-panel and battle-mode buttons and the wallet; registers the resource templates.
/// Expects the store (DB) to be live. Call it inside the game scene's build.
MinerRig BuildMinerAndEconomy(cv::Engine& engine);

}  // namespace scenes
