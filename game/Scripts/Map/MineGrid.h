#pragma once
#include <vector>

namespace Map {

/// A cell of the mine: column x (0..100, left to right) and row y (0..79, top to bottom).
struct Cell {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Cell&) const = default;
};

/// The shape of the mine's 101 x 80 grid: which cells are indestructible border, which top-row
/// cells sit under the shelter's elevator, and which cells a block exposes when it is destroyed.
class MineGrid {
public:
    static constexpr int Columns = 101;
    static constexpr int Rows = 80;
    static constexpr int LastColumn = Columns - 1;
    static constexpr int LastRow = Rows - 1;
    /// The elevator spans world x -2..2.
    static constexpr int ElevatorHalfWidth = 2;

    /// startX: world x of column 0.
    explicit MineGrid(int startX) : startX_(startX) {}

    int StartX() const { return startX_; }
    /// The left and right columns, the bottom row and the top row outside the elevator.
    bool IsBorderCoordinates(int x, int y) const;
    /// World x (not a column) under the shelter's elevator.
    static bool IsXOnShelterElevator(int worldX);

    /// The cells to expose when the block at (x, y) is destroyed, in the order they are exposed.
    /// Cells on the border are listed where they fall (they hold no block, so they expose nothing);
    /// border cells themselves have no list.
    std::vector<Cell> Neighbours(int x, int y) const;

private:
    int startX_;
};

}  // namespace Map
