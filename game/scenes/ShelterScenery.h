#pragma once

namespace cv {
class Engine;
}

namespace scenes {

/// The shelter standing on the surface over the elevator shaft: its cut-away picture, the converter's
/// picture and the walls and roof that keep the miner inside or below it.
void BuildShelterScenery(cv::Engine& engine);

}  // namespace scenes
