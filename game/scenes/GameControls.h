#pragma once
#include "core/Ref.h"

namespace cv {
class Button;
class Engine;
class SceneObject;
}  // namespace cv
class PauseMenu;
namespace System {
class KeyShortcut;
}
class QuickTip;
class TimeManager;

namespace scenes {

/// What BuildGameControls made, for the scene and the tests to reach.
struct GameControls {
    cv::Ref<PauseMenu> pauseMenu;
    cv::Ref<QuickTip> quickTip;
    cv::Ref<TimeManager> timeManager;
    cv::Ref<cv::SceneObject> pausePanel;
    cv::Ref<cv::SceneObject> tipPanel;
    /// The tips met so far, opened from the pause panel.
    cv::Ref<cv::SceneObject> tipArchivePanel;
    /// The pause and tip buttons and the planet's text; another panel that covers the game may hold it
    /// off with a System::ModalPanel, as the game-over panel does.
    cv::Ref<cv::SceneObject> overlay;
    cv::Ref<cv::Button> gameOverMenuButton;
    /// Esc and Enter; a panel of the scene's own puts its closing or accepting button first in line.
    cv::Ref<System::KeyShortcut> escapeKey;
    cv::Ref<System::KeyShortcut> returnKey;
};

/// The in-game controls on `canvas`, drawn over what the canvas already holds: the pause button and
/// panel (resume, tips met, restart, menu) with the tips archive it opens, the quick tip panel with its OK button and the button that opens it
/// again, the chosen planet's description, slow motion, and the keys (Esc pauses and goes back, Enter
/// accepts). Into the defence interface's `gameOverPanel` it puts the menu button beside the restart
/// and the joke mode's stand-in, and while that panel shows the buttons and the planet's text are
/// hidden.
/// Call after the defence interface is built, so these draw over it.
GameControls BuildGameControls(cv::Engine& engine, cv::SceneObject& canvas, cv::SceneObject& gameOverPanel);

}  // namespace scenes
