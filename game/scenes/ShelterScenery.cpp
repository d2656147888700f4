#include "ShelterScenery.h"

#include <array>

#include "core/Engine.h"
#include "physics/BoxCollider2D.h"
#include "render/Light2D.h"
#include "render/SpriteRenderer.h"

namespace scenes {
namespace {

using cv::Vec2;

// The shelter's floor is the ground line, the top edge of the mine's row 0.
constexpr float FloorY = -9.5f;
constexpr Vec2 ShelterSize{14.0f, 9.0f};
constexpr int ShelterOrder = 2;  // over the blocks, under the miner and the towed pieces
constexpr Vec2 ConverterPicture{3.0f, 3.0f};
constexpr Vec2 ConverterAt{0.0f, -7.8f};
constexpr int ConverterOrder = 3;
constexpr Vec2 PlatformSize{5.0f, 0.5f};
constexpr int PlatformOrder = 1;

constexpr Vec2 ConsolePicture{2.0f, 2.0f};
constexpr Vec2 ConsoleAt{4.5f, -7.8f};  // the control panel: battle mode and the improvements shop

// Warm ceiling lamps and the converter's ember glow light the shelter's inside.
struct Lamp {
    Vec2 at;
    cv::Color color;
    float intensity;
    float radius;
};
constexpr std::array<Lamp, 4> Lamps{{
    {{-4.0f, -3.6f}, cv::Color::Hex(0xffd9a0), 0.6f, 4.0f},
    {{0.0f, -3.6f}, cv::Color::Hex(0xffd9a0), 0.6f, 4.0f},
    {{4.0f, -3.6f}, cv::Color::Hex(0xffd9a0), 0.6f, 4.0f},
    {ConverterAt, cv::Color::Hex(0xff7a2a), 1.0f, 3.0f},
}};

struct Wall {
    Vec2 centre;
    Vec2 size;
};
// Left and right walls and the dome's roof, inside the picture's outline.
constexpr std::array<Wall, 3> Walls{{
    {{-6.75f, FloorY + 4.5f}, {0.5f, 9.0f}},
    {{6.75f, FloorY + 4.5f}, {0.5f, 9.0f}},
    {{0.0f, FloorY + 8.6f}, {14.0f, 0.6f}},
}};

}  // namespace

void BuildShelterScenery(cv::Engine& engine) {
    cv::SceneObject& shelter = engine.CreateObject("ShelterScenery");
    shelter.GetTransform().SetPosition({0.0f, FloorY});
    auto& picture = shelter.AddComponent<cv::SpriteRenderer>("sprites/shelter/shelter.svg", ShelterSize);
    picture.SetPivot({0.5f, 1.0f});
    picture.SetSortingOrder(ShelterOrder);

    cv::SceneObject& converter = engine.CreateObject("ConverterPicture", &shelter);
    converter.GetTransform().SetPosition(ConverterAt);
    converter.AddComponent<cv::SpriteRenderer>("sprites/shelter/converter.svg", ConverterPicture)
        .SetSortingOrder(ConverterOrder);

    cv::SceneObject& console = engine.CreateObject("ConsolePicture", &shelter);
    console.GetTransform().SetPosition(ConsoleAt);
    console.AddComponent<cv::SpriteRenderer>("sprites/shelter/control_console.svg", ConsolePicture)
        .SetSortingOrder(ConverterOrder);

    for (const Lamp& lamp : Lamps) {
        cv::SceneObject& o = engine.CreateObject("ShelterLamp", &shelter);
        o.GetTransform().SetPosition(lamp.at);
        o.AddComponent<cv::Light2D>(lamp.color, lamp.intensity, lamp.radius);
    }

    cv::SceneObject& platform = engine.CreateObject("ElevatorPlatform", &shelter);
    platform.GetTransform().SetPosition({0.0f, FloorY + PlatformSize.y * 0.5f});
    platform.AddComponent<cv::SpriteRenderer>("sprites/shelter/elevator_platform.svg", PlatformSize)
        .SetSortingOrder(PlatformOrder);

    for (const Wall& wall : Walls) {
        cv::SceneObject& o = engine.CreateObject("ShelterWall", &shelter);
        o.GetTransform().SetPosition(wall.centre);
        o.AddComponent<cv::BoxCollider2D>().SetSize(wall.size);
    }
}

}  // namespace scenes
