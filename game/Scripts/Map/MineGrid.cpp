#include "Map/MineGrid.h"

namespace Map {

bool MineGrid::IsBorderCoordinates(int x, int y) const {
    if (x == 0) return true;
    if (y != 0) return x == LastColumn || y == LastRow;
    return x == LastColumn || !IsXOnShelterElevator(x + startX_);
}

bool MineGrid::IsXOnShelterElevator(int worldX) { return worldX >= -ElevatorHalfWidth && worldX <= ElevatorHalfWidth; }

std::vector<Cell> MineGrid::Neighbours(int x, int y) const {
    if (IsBorderCoordinates(x, y)) return {};
    const Cell below{x, y + 1}, above{x, y - 1}, right{x + 1, y}, left{x - 1, y};
    if (y == 0) {
        // The elevator's ends have no drillable cell beside them in the top row.
        const int worldX = x + startX_;
        if (worldX == -ElevatorHalfWidth) return {right, below};
        if (worldX == ElevatorHalfWidth) return {left, below};
        return {right, left, below};
    }
    if (x == 1) {
        // Column 1 never lists the border column 0, and (1, 1) not the border above it either.
        if (y == 1) return {right, below};
        return {below, right, above};
    }
    return {below, above, right, left};
}

}  // namespace Map
