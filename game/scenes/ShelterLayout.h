#pragma once
#include "core/Math.h"

/// Where the shelter's pictures draw their parts, in world units, so the scenery's colliders and the
/// zones inside the shelter follow the lines the player sees. The numbers are the art generator's
/// shapes (tools/art/characters.py) in each picture's pixels from its top-left corner, 64 pixels to
/// the unit; an edge is the outside of its drawn line, the side the miner meets.
namespace scenes::shelter_layout {

inline constexpr float PixelsPerUnit = 64.0f;

// --- the shelter: 896 x 576 pixels, 14 x 9 units, its bottom centre on the ground line -------------
inline constexpr float FloorY = -9.5f;  // the ground line, the top edge of the mine's row 0
inline constexpr cv::Vec2 ShelterPixels{896.0f, 576.0f};

constexpr float WorldX(float px) { return (px - ShelterPixels.x * 0.5f) / PixelsPerUnit; }
constexpr float WorldY(float py) { return FloorY + (ShelterPixels.y - py) / PixelsPerUnit; }

// The outer shell is a rectangle from (40, 196) to the bottom edge with a 6-pixel line; the back
// wall, the room's inside, is a rectangle from (80, 222) to (816, 536) with a 4-pixel line; the
// floor plates' top is at 536 with a 4-pixel line, open between 288 and 608 over the elevator.
inline constexpr float OuterWallX = WorldX(856.0f + 3.0f);
inline constexpr float InnerWallX = WorldX(816.0f - 2.0f);
inline constexpr float CeilingY = WorldY(222.0f + 2.0f);
inline constexpr float FloorTopY = WorldY(536.0f - 2.0f);
inline constexpr float ShaftHalfWidth = WorldX(608.0f);

// The dome is a quadratic curve from (40, 200) over the control point (448, -20) to (856, 200) with a
// 6-pixel line. Its control point lies midway across, so x runs evenly along the curve and its height
// is a parabola in x.
inline constexpr float DomeLeftPx = 40.0f, DomeRightPx = 856.0f, DomeEndPy = 200.0f, DomeControlPy = -20.0f;
inline constexpr float DomeHalfLine = 3.0f / PixelsPerUnit;

/// Height of the dome line's middle above world x (the curve continued past its ends).
constexpr float DomeLineY(float x) {
    const float u = (x * PixelsPerUnit + ShelterPixels.x * 0.5f - DomeLeftPx) / (DomeRightPx - DomeLeftPx);
    return WorldY(DomeEndPy - 2.0f * u * (1.0f - u) * (DomeEndPy - DomeControlPy));
}
/// The dome line's rise per unit of x.
constexpr float DomeSlope(float x) {
    const float u = (x * PixelsPerUnit + ShelterPixels.x * 0.5f - DomeLeftPx) / (DomeRightPx - DomeLeftPx);
    return 2.0f * (1.0f - 2.0f * u) * (DomeEndPy - DomeControlPy) / (DomeRightPx - DomeLeftPx);
}

// --- the machines, each placed to stand on the floor --------------------------------------------------
/// A picture's place and the box its drawing fills, around the picture's centre.
struct Drawn {
    cv::Vec2 picture;  // world units
    cv::Vec2 centre;   // of the drawing's box, from the picture's centre
    cv::Vec2 size;
};
constexpr Drawn FromPixels(float pixels, float left, float top, float right, float bottom) {
    const float half = pixels * 0.5f;
    return {{pixels / PixelsPerUnit, pixels / PixelsPerUnit},
            {((left + right) * 0.5f - half) / PixelsPerUnit, (half - (top + bottom) * 0.5f) / PixelsPerUnit},
            {(right - left) / PixelsPerUnit, (bottom - top) / PixelsPerUnit}};
}
/// Where a picture's centre goes for its drawing to stand on the floor at world x.
constexpr cv::Vec2 StandingAt(const Drawn& d, float x) {
    return {x, FloorTopY + d.size.y * 0.5f - d.centre.y};
}

// The converter, 192 pixels: intake funnel from y 20, body, base plate down to 186 (lines 4 to 5).
inline constexpr Drawn Converter = FromPixels(192.0f, 26.0f, 17.5f, 166.0f, 188.0f);
inline constexpr cv::Vec2 ConverterAt = StandingAt(Converter, 0.0f);
// The control console, 128 pixels: screen from y 12, desk down to 124 (4-pixel lines).
inline constexpr Drawn Console = FromPixels(128.0f, 12.0f, 10.0f, 116.0f, 126.0f);
inline constexpr cv::Vec2 ConsoleAt = StandingAt(Console, 4.5f);

}  // namespace scenes::shelter_layout
