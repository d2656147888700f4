#pragma once
#include <vector>

#include "core/Ref.h"

namespace cv {
class Button;
class Engine;
class SceneObject;
}  // namespace cv
class Improvements;
class Player;

namespace scenes {

/// What the shop needs from the rest of the game scene.
struct ShopTargets {
    /// The miner: its drill pictures set the length of the drill chain (one improvement per picture
    /// after the first).
    cv::Ref<Player> player;
    /// The control that opens the shop (the control panel's "ImprovementsButton"); its click is bound
    /// to Improvements::OnOpenButtonClick. May be empty, and then the caller binds the opener.
    cv::Ref<cv::Button> openButton;
    /// Objects switched off while the shop shows, so nothing lifts its freeze: the in-game controls'
    /// overlay (pause and tip buttons) and the slow-motion TimeManager's object.
    std::vector<cv::Ref<cv::SceneObject>> heldOff;
};

/// What BuildShopInterface made.
struct ShopHandles {
    /// The shop service; Improvements::OnOpenButtonClick opens the panel and stops the game's time.
    cv::Ref<Improvements> improvements;
    /// The panel over the game, hidden at the start.
    cv::Ref<cv::SceneObject> panel;
    /// "ShopCloseButton": the back key's first candidate while the shop is open, ahead of the pause.
    cv::Ref<cv::Button> closeButton;
    /// "ShopAcceptButton"; the Return key presses it while the shop is open.
    cv::Ref<cv::Button> acceptButton;
};

/// The improvements shop on `canvas`: a panel over the whole screen but the wallet's strip at the top
/// (the cost preview shows there), with the six chains of improvement buttons (icon, name, level and
/// price of each), the description area and the buy and close controls; the service with its prices,
/// its locked sound and its chains. The wallet (ResourcesManager), the shelter, the turret and the
/// miner are reached through their Instance when a purchase is made. Expects the language service.
ShopHandles BuildShopInterface(cv::Engine& engine, cv::SceneObject& canvas, const ShopTargets& targets);

}  // namespace scenes
