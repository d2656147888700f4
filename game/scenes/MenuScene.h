/*
 * Declares the one call that builds the menu scene.
 */
#pragma once

namespace cv {
class Engine;
}

namespace scenes {
void BuildMenuScene(cv::Engine& engine);
}
