#pragma once
#include <string>

namespace cv {
class Engine;
class SceneObject;
}  // namespace cv

namespace scenes {

/// The data folder's folder of a planet's pictures ("sprites/planets/sayen/"), planet 0..3.
std::string PlanetFolder(int planet);

/// The planet's sky, far mountains and near hills above the mine's top, each following `view` by its
/// own share of its movement. Returns the layers' root.
cv::SceneObject& BuildParallax(cv::Engine& engine, cv::SceneObject& view, int planet);

}  // namespace scenes
