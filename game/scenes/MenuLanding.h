#pragma once

namespace cv {
class AudioSource;
class Button;
class Engine;
class SceneObject;
}  // namespace cv

namespace scenes {

/// What the menu's keys reach on the landing setup.
struct LandingControls {
    /// The panel's root, hidden; LandingSettings sits on it.
    cv::SceneObject* root;
    cv::Button* land;
    cv::Button* back;
};

/// The landing setup over the whole canvas, hidden: the land page (the random entry and the four
/// planets with their art and descriptions) and the inventory page (no upgrade and the three
/// upgrades with icons, locks and the description of the one clicked last), the page tabs, the
/// chosen planet and upgrade, land and back; and the loading panel that landing shows. Every button
/// plays `click` when there is one.
LandingControls BuildLandingPanel(cv::Engine& engine, cv::SceneObject& canvas, cv::AudioSource* click);

}  // namespace scenes
