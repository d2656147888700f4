#include "MenuBackdrop.h"

#include <array>

#include "GameDataAsset.h"
#include "Menu/CameraSway.h"
#include "ParallaxSystem.h"
#include "PlanetParallax.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "core/Engine.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"

namespace scenes {

namespace {
using cv::Vec2;

namespace view {
constexpr Vec2 Centre{0.0f, -4.0f};  // sky above, the near hills' foot at the bottom edge
constexpr float Size = 5.0f;
constexpr float Sway = 3.0f;
constexpr float SwaySeconds = 48.0f;
constexpr cv::Color Background = cv::Color::Hex(0x0d0f14);
}  // namespace view

// The four planets in the sky, far beyond the mountains: they barely move against the camera.
namespace sky {
struct Body {
    Vec2 at;  // from the view's centre
    float size;
};
constexpr std::array<Body, 4> Bodies{Body{{-6.9f, 3.4f}, 2.4f}, Body{{6.7f, 3.6f}, 1.8f}, Body{{-3.6f, 4.4f}, 0.8f},
                                     Body{{4.1f, 4.5f}, 0.9f}};
constexpr float Parallax = 0.97f;
constexpr int Order = -18;  // over the far mountains' peaks, under the near hills
}  // namespace sky

}  // namespace

cv::SceneObject& BuildMenuBackdrop(cv::Engine& engine) {
    cv::BuildScope scope(engine);
    cv::SceneObject& camera = engine.CreateObject("MainCamera");
    camera.GetTransform().SetPosition(view::Centre);
    auto& cam = camera.AddComponent<cv::Camera>();
    cam.SetOrthographicSize(view::Size);
    cam.SetBackground(view::Background);
    auto& sway = camera.AddComponent<Menu::CameraSway>();
    sway.amplitude = view::Sway;
    sway.period = view::SwaySeconds;

    BuildParallax(engine, camera, GameDataAsset().ChosenPlanet());
    cv::SceneObject& planets = engine.CreateObject("Planets");
    for (std::size_t i = 0; i < sky::Bodies.size(); ++i) {
        const sky::Body& body = sky::Bodies[i];
        cv::SceneObject& o = engine.CreateObject("SkyPlanet" + std::to_string(i), &planets);
        o.GetTransform().SetPosition(view::Centre + body.at);
        auto& sprite = o.AddComponent<cv::SpriteRenderer>(PlanetFolder(static_cast<int>(i)) + "portrait.svg",
                                                          Vec2{body.size, body.size});
        sprite.SetSortingOrder(sky::Order);
        auto& p = o.AddComponent<ParallaxSystem>();
        p.parallaxStrength = sky::Parallax;
        p.SetFollowingTarget(&camera);
        o.AddComponent<QRV::Global::Cache::VeskCacheInstallMachine>();
    }
    return camera;
}

}  // namespace scenes
