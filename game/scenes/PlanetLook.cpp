#include "PlanetLook.h"

#include <array>

#include "Camera/DepthLight.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "core/Engine.h"
#include "render/Camera.h"

namespace scenes {

namespace {
using cv::Color;

// Indexed like GameData's chosen planet. The rock tints stay pale so the ores keep their colours;
// the earth, the border's veins and the light carry the mood.
// folder, rock, border, earth top, earth deep, surface light, deep light
constexpr std::array<PlanetLook, 4> Looks{{
    // Sayen: black basalt with ember seams under an ash sky; warm, smouldering light.
    {"sayen", Color::Hex(0xffe2d2), Color::Hex(0xff8c40), Color::Hex(0xd0a090), Color::Hex(0x9a6a5a),
     Color::Hex(0xd8b4a0), Color::Hex(0xd89470)},
    // Eokcon: ancient ice and blue crystal caverns; cold, clear light.
    {"eokcon", Color::Hex(0xdceaff), Color::Hex(0x70c4ff), Color::Hex(0x98aac8), Color::Hex(0x62789e),
     Color::Hex(0xc8d6f0), Color::Hex(0x98aac4)},
    // Getkra: drowned moss and glowing fungi; damp green light.
    {"getkra", Color::Hex(0xe0f2d4), Color::Hex(0x8cff70), Color::Hex(0xa8c098), Color::Hex(0x6e9070),
     Color::Hex(0xc8e0b8), Color::Hex(0x90b88c)},
    // Koita: rust-red dust over buried ruins, under a violet night; dusky violet light.
    {"koita", Color::Hex(0xf6dcd4), Color::Hex(0xd070ff), Color::Hex(0xc0a0b0), Color::Hex(0x7a6a94),
     Color::Hex(0xdcc4e0), Color::Hex(0xa890c4)},
}};

// The light of the surface holds down to the ground line and has turned into the deep light a dozen
// rows down.
constexpr float SurfaceLightY = -10.0f;
constexpr float DeepLightY = -22.0f;
}  // namespace

const PlanetLook& PlanetLookOf(int planet) { return Looks.at(static_cast<std::size_t>(planet)); }

void BuildPlanetLight(cv::Engine& engine, cv::SceneObject& view, int planet) {
    const PlanetLook& look = PlanetLookOf(planet);
    cv::SceneObject& o = engine.CreateObject("PlanetLight");
    auto& light = o.AddComponent<DepthLight>();
    light.mainCamera = view.GetComponent<cv::Camera>();
    light.surfaceY = SurfaceLightY;
    light.deepY = DeepLightY;
    light.surfaceAmbient = look.surfaceLight;
    light.deepAmbient = look.deepLight;
    light.mainCamera->SetAmbient(light.AmbientAt(view.GetTransform().Position().y));
    o.AddComponent<QRV::Global::Cache::VeskCacheInstallMachine>();
}

}  // namespace scenes
