#include "ShelterScenery.h"

#include <array>
#include <cmath>

#include "ShelterLayout.h"
#include "core/Engine.h"
#include "core/SteadyMath.h"
#include "physics/BoxCollider2D.h"
#include "render/Light2D.h"
#include "render/SpriteRenderer.h"

namespace scenes {
namespace {

using cv::Vec2;
namespace layout = shelter_layout;

constexpr Vec2 ShelterSize{14.0f, 9.0f};
constexpr int ShelterOrder = 2;  // over the blocks, under the miner and the towed pieces
constexpr int ConverterOrder = 3;
constexpr Vec2 PlatformSize{5.0f, 0.5f};
constexpr int PlatformOrder = 1;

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
    {layout::ConverterAt, cv::Color::Hex(0xff7a2a), 1.0f, 3.0f},
}};

/// A solid box of the shelter's shell, turned about its centre.
struct Wall {
    Vec2 centre;
    Vec2 size;
    float degrees = 0.0f;
};
constexpr Wall Between(float left, float bottom, float right, float top) {
    return {{(left + right) * 0.5f, (bottom + top) * 0.5f}, {right - left, top - bottom}};
}

// The dome's outside as straight pieces between points on its drawn edge: ten keep each piece
// within two hundredths of a unit of the curve. The pieces are thick enough to close the dome above
// the room's ceiling, and thin enough to stay above it.
constexpr int DomePieces = 10;
constexpr float DomeThickness = 0.5f;

/// The outside of the dome's line above world x: the line's middle raised by half the line,
/// measured across the slope.
float DomeEdgeY(float x) {
    const float slope = layout::DomeSlope(x);
    return layout::DomeLineY(x) + layout::DomeHalfLine * std::sqrt(1.0f + slope * slope);
}

Wall DomePiece(int i) {
    const auto x = [](int k) {
        return -layout::OuterWallX + 2.0f * layout::OuterWallX * static_cast<float>(k) / DomePieces;
    };
    const Vec2 a{x(i), DomeEdgeY(x(i))};
    const Vec2 b{x(i + 1), DomeEdgeY(x(i + 1))};
    const Vec2 along = b - a;
    const float length = along.Length();
    const Vec2 up = Vec2{-along.y, along.x} / length;
    return {(a + b) * 0.5f - up * (DomeThickness * 0.5f), {length, DomeThickness},
            cv::math::Atan2(along.y, along.x) * cv::Rad2Deg};
}

/// The shell as the picture draws it: walls from the floor to the dome's shoulders, a ceiling band
/// over the room up to them, the floor plates either side of the elevator's opening, and the dome.
std::array<Wall, 5 + DomePieces> ShellWalls() {
    const float shoulder = DomeEdgeY(layout::OuterWallX);
    std::array<Wall, 5 + DomePieces> walls{{
        Between(-layout::OuterWallX, layout::FloorY, -layout::InnerWallX, shoulder),
        Between(layout::InnerWallX, layout::FloorY, layout::OuterWallX, shoulder),
        Between(-layout::InnerWallX, layout::CeilingY, layout::InnerWallX, shoulder),
        Between(-layout::InnerWallX, layout::FloorY, -layout::ShaftHalfWidth, layout::FloorTopY),
        Between(layout::ShaftHalfWidth, layout::FloorY, layout::InnerWallX, layout::FloorTopY),
    }};
    for (int i = 0; i < DomePieces; ++i) walls[5 + i] = DomePiece(i);
    return walls;
}

}  // namespace

void BuildShelterScenery(cv::Engine& engine) {
    cv::SceneObject& shelter = engine.CreateObject("ShelterScenery");
    shelter.GetTransform().SetPosition({0.0f, layout::FloorY});
    auto& picture = shelter.AddComponent<cv::SpriteRenderer>("sprites/shelter/shelter.svg", ShelterSize);
    picture.SetPivot({0.5f, 1.0f});
    picture.SetSortingOrder(ShelterOrder);

    cv::SceneObject& converter = engine.CreateObject("ConverterPicture", &shelter);
    converter.GetTransform().SetPosition(layout::ConverterAt);
    converter.AddComponent<cv::SpriteRenderer>("sprites/shelter/converter.svg", layout::Converter.picture)
        .SetSortingOrder(ConverterOrder);

    // The control panel: battle mode and the improvements shop.
    cv::SceneObject& console = engine.CreateObject("ConsolePicture", &shelter);
    console.GetTransform().SetPosition(layout::ConsoleAt);
    console.AddComponent<cv::SpriteRenderer>("sprites/shelter/control_console.svg", layout::Console.picture)
        .SetSortingOrder(ConverterOrder);

    for (const Lamp& lamp : Lamps) {
        cv::SceneObject& o = engine.CreateObject("ShelterLamp", &shelter);
        o.GetTransform().SetPosition(lamp.at);
        o.AddComponent<cv::Light2D>(lamp.color, lamp.intensity, lamp.radius);
    }

    cv::SceneObject& platform = engine.CreateObject("ElevatorPlatform", &shelter);
    platform.GetTransform().SetPosition({0.0f, layout::FloorY + PlatformSize.y * 0.5f});
    platform.AddComponent<cv::SpriteRenderer>("sprites/shelter/elevator_platform.svg", PlatformSize)
        .SetSortingOrder(PlatformOrder);

    for (const Wall& wall : ShellWalls()) {
        cv::SceneObject& o = engine.CreateObject("ShelterWall", &shelter);
        o.GetTransform().SetPosition(wall.centre);
        o.GetTransform().SetRotation(cv::Quat::FromDegrees(wall.degrees));
        o.AddComponent<cv::BoxCollider2D>().SetSize(wall.size);
    }
}

}  // namespace scenes
