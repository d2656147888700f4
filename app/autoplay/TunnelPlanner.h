#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "KnownGrid.h"

namespace app::autoplay {

/// Plans the miner's way through the known mine: a cheapest-path search over the four neighbours of
/// each cell, where open cells cost the time to fly through them and rock adds the time to drill it.
/// Hidden cells are never entered (the miner cannot know what lies there).
class TunnelPlanner {
public:
    /// Seconds per cell flown and per drill hit; a hit is a rebound cycle of the drill.
    struct Costs {
        float flySeconds = 0.25f;
        float hitSeconds = 0.1f;
    };
    /// A way: the cells after the start, in order, the goal last, and what it costs in seconds.
    struct Way {
        std::vector<Map::Cell> cells;
        float seconds = 0.0f;
    };

    /// rows: the miner keeps to the mine's top rows (and the shelter above them).
    explicit TunnelPlanner(Costs costs, int rows = KnownGrid::Rows) : costs_(costs), rows_(rows) {}

    /// To the nearest rock in view that holds ore.
    std::optional<Way> ToOre(const KnownGrid& grid, Map::Cell from, int drillPower) const;
    /// Into the shelter.
    std::optional<Way> Home(const KnownGrid& grid, Map::Cell from, int drillPower) const;
    /// To the rock in view that opens the most of the mine for the time: deeper rock and rock toward
    /// the favoured side (sideBias > 0: right) count as nearer.
    std::optional<Way> Explore(const KnownGrid& grid, Map::Cell from, int drillPower, float sideBias) const;

private:
    /// Seconds to pass through the cell; nullopt where the miner cannot go.
    std::optional<float> EnterSeconds(const KnownGrid::CellView& cell, int drillPower) const;
    /// Searches outwards from the start; each reached cell gets a score from its cost, and the lowest
    /// scored goal wins. With `firstGoal` the search stops at the first goal reached (its cost is then
    /// the lowest of all goals).
    std::optional<Way> Search(const KnownGrid& grid, Map::Cell from, int drillPower,
                              const std::function<std::optional<float>(Map::Cell, float seconds)>& score,
                              bool firstGoal) const;

    Costs costs_;
    int rows_;
};

}  // namespace app::autoplay
