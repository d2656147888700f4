#pragma once
#include <vector>

#include "Map/MineGrid.h"
#include "core/Math.h"

namespace app::autoplay {

/// The mine as the player sees it: cells still hidden, rock that is in view (with its strength and
/// whether it holds ore), cells dug out, and the border. Row -1 over the elevator's columns stands for
/// the shelter, so a way home is a way to that row.
class KnownGrid {
public:
    enum class Seen { Hidden, Rock, Open, Border };
    struct CellView {
        Seen seen = Seen::Hidden;
        int strength = 0;  // hits of drill power 1 still needed (rock only)
        bool ore = false;  // the rock drops a resource
    };
    static constexpr int Columns = Map::MineGrid::Columns;
    static constexpr int Rows = Map::MineGrid::Rows;
    static constexpr int ShelterRow = -1;

    /// startX, startY: world position of cell (0, 0); rows go down from startY, one unit each.
    KnownGrid(int startX, int startY);

    void Set(Map::Cell cell, CellView view);
    /// Cells outside the mine read as border, the shelter's row over the elevator as open.
    CellView At(Map::Cell cell) const;
    bool IsShelter(Map::Cell cell) const;

    /// The cell whose square holds the world point; above the mine, the shelter's row (over the
    /// elevator's nearest column).
    Map::Cell CellAt(cv::Vec2 world) const;
    cv::Vec2 Centre(Map::Cell cell) const;

private:
    int startX_;
    int startY_;
    std::vector<CellView> cells_;  // row-major
};

}  // namespace app::autoplay
