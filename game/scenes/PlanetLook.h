#pragma once
#include "core/Math.h"

namespace cv {
class Engine;
class SceneObject;
}  // namespace cv

namespace scenes {

/// A planet's palette and mood underground: the tints laid over the shared block art and the
/// planet's own pictures, and the light the camera sees by. Designer values, one set per planet.
struct PlanetLook {
    const char* folder;     // the planet's pictures, under sprites/planets/
    cv::Color rock;         // multiplies every block's picture, and so the dug-out tile left behind
    cv::Color border;       // colours the border's white-hot veins
    cv::Color earthTop;     // the unexposed earth behind the mine, just under the surface strip
    cv::Color earthDeep;    // ... and at the mine's bottom; rows between blend evenly
    cv::Color surfaceLight; // the camera's ambient light at the surface
    cv::Color deepLight;    // ... from a few rows down, where only the lamps lift the gloom
};

/// The look of planet 0..3 (the landing's planet index).
const PlanetLook& PlanetLookOf(int planet);

/// Gives the camera on `view` the planet's light: its ambient follows the camera's depth from the
/// surface light to the deep light.
void BuildPlanetLight(cv::Engine& engine, cv::SceneObject& view, int planet);

}  // namespace scenes
