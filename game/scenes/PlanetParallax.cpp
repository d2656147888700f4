#include "PlanetParallax.h"

#include <array>

#include "ParallaxSystem.h"
#include "PlanetLook.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "core/Engine.h"
#include "render/SpriteRenderer.h"

namespace scenes {

namespace {
using cv::Vec2;

struct Layer {
    const char* name;
    const char* picture;
    Vec2 size;
    Vec2 position;  // of the pivot, at the start
    Vec2 pivot;
    float strength;
    int order;
};
constexpr float GroundY = -9.5f;  // the shelter's floor and the top of the mine
constexpr std::array<Layer, 3> Layers{
    // The sky fills the battle view (about 64 x 32 units on a phone held sideways); the hills span it.
    // The flyers' height (6) meets the same band of the picture as in the shelter's view.
    Layer{"Sky", "sky.svg", {84.0f, 42.0f}, {0.0f, GroundY + 5.9f}, {0.5f, 0.5f}, 0.9f, -30},
    Layer{"FarMountains", "mountains_far.svg", {64.0f, 16.0f}, {0.0f, GroundY + 1.5f}, {0.5f, 1.0f}, 0.7f, -20},
    Layer{"NearHills", "hills_near.svg", {64.0f, 16.0f}, {0.0f, GroundY + 0.5f}, {0.5f, 1.0f}, 0.4f, -15},
};
}  // namespace

std::string PlanetFolder(int planet) {
    return std::string("sprites/planets/") + PlanetLookOf(planet).folder + "/";
}

cv::SceneObject& BuildParallax(cv::Engine& engine, cv::SceneObject& view, int planet) {
    // An index outside 0..3 throws here, before the root exists, so no partly built backdrop is
    // left behind.
    const std::string folder = PlanetFolder(planet);
    cv::SceneObject& root = engine.CreateObject("Parallax");
    for (const Layer& layer : Layers) {
        cv::SceneObject& o = engine.CreateObject(layer.name, &root);
        o.GetTransform().SetLocalPosition(layer.position);
        auto& sprite = o.AddComponent<cv::SpriteRenderer>(folder + layer.picture, layer.size);
        sprite.SetPivot(layer.pivot);
        sprite.SetSortingOrder(layer.order);
        auto& p = o.AddComponent<ParallaxSystem>();
        p.parallaxStrength = layer.strength;
        p.SetFollowingTarget(&view);
        o.AddComponent<QRV::Global::Cache::VeskCacheInstallMachine>();
    }
    return root;
}

}  // namespace scenes
