/*
 * Declares the one call that builds the whole game scene.
 */
#pragma once

namespace cv {
class Engine;
}

namespace scenes {
void BuildGameScene(cv::Engine& engine);
}
