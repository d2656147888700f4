#pragma once

namespace cv {
class Engine;
}

namespace scenes {

/// Registers the scenes "Menu" and "Game" and every template with the engine.
void RegisterAll(cv::Engine& engine);

/// The store of progress and settings, as the menu creates it; does nothing when one is live. Lets
/// the game scene run on its own (tests, designers starting it directly).
void EnsureStore(cv::Engine& engine);

}  // namespace scenes
