/*
 * Stores one view per mine cell in a row-major array and converts between world points and cells.
 * World y grows upward while rows grow downward, so both conversions subtract from startY. The
 * shelter's row has no storage: At works out its answer and Set ignores it.
 */
#include "KnownGrid.h"

#include <algorithm>
#include <cmath>

namespace app::autoplay {

KnownGrid::KnownGrid(int startX, int startY)
    : startX_(startX), startY_(startY), cells_(static_cast<std::size_t>(Columns * Rows)) {}

void KnownGrid::Set(Map::Cell cell, CellView view) {
    if (cell.x < 0 || cell.x >= Columns || cell.y < 0 || cell.y >= Rows) return;
    cells_[static_cast<std::size_t>(cell.y * Columns + cell.x)] = view;
}

bool KnownGrid::IsShelter(Map::Cell cell) const {
    return cell.y == ShelterRow && Map::MineGrid::IsXOnShelterElevator(startX_ + cell.x);
}

KnownGrid::CellView KnownGrid::At(Map::Cell cell) const {
    // Tested before the bounds, since row -1 would otherwise read as border.
    if (IsShelter(cell)) return {Seen::Open};
    if (cell.x < 0 || cell.x >= Columns || cell.y < 0 || cell.y >= Rows) return {Seen::Border};
    return cells_[static_cast<std::size_t>(cell.y * Columns + cell.x)];
}

Map::Cell KnownGrid::CellAt(cv::Vec2 world) const {
    const int x = static_cast<int>(std::lround(world.x - static_cast<float>(startX_)));
    const int y = static_cast<int>(std::lround(static_cast<float>(startY_) - world.y));
    if (y > ShelterRow) return {x, y};
    // Anywhere in the shelter counts as over the elevator.
    const int half = Map::MineGrid::ElevatorHalfWidth;
    // The elevator spans -half..half in world x, so startX is taken off to get columns: with
    // startX -10 and half 1, column 3 clamps to 9.
    return {std::clamp(x, -half - startX_, half - startX_), ShelterRow};
}

cv::Vec2 KnownGrid::Centre(Map::Cell cell) const {
    return {static_cast<float>(startX_ + cell.x), static_cast<float>(startY_ - cell.y)};
}

}  // namespace app::autoplay
