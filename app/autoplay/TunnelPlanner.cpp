/*
 * Finds cheapest ways through the known grid with one Dijkstra search that ToOre, Home and Explore
 * share. Each of them passes a score function that says which cells are goals and how good they
 * are, while EnterSeconds prices each step. The planner keeps no state between calls, so a way is
 * only as current as the grid it was given.
 */
#include "TunnelPlanner.h"

#include <algorithm>
#include <array>
#include <limits>
#include <queue>

namespace app::autoplay {
namespace {

// The shelter's row joins the grid above row 0.
constexpr int FirstRow = KnownGrid::ShelterRow;
constexpr int SearchRows = KnownGrid::Rows - FirstRow;

// Shifts rows by one so that the shelter's row starts at index 0 and row 0 at index Columns. Valid
// only for cells that pass Inside; cellOf in Search is its inverse.
std::size_t Index(Map::Cell c) { return static_cast<std::size_t>((c.y - FirstRow) * KnownGrid::Columns + c.x); }
bool Inside(Map::Cell c) { return c.x >= 0 && c.x < KnownGrid::Columns && c.y >= FirstRow && c.y < KnownGrid::Rows; }

}  // namespace

std::optional<float> TunnelPlanner::EnterSeconds(const KnownGrid::CellView& cell, int drillPower) const {
    switch (cell.seen) {
        case KnownGrid::Seen::Open: return costs_.flySeconds;
        case KnownGrid::Seen::Rock: {
            const int power = std::max(1, drillPower);
            // Rounds up, since a partly needed hit still takes a whole one: strength 5 at power 2
            // gives (5 + 1) / 2 = 3 hits, so 0.25 + 3 * 0.1 = 0.55 seconds at the default costs.
            const int hits = (std::max(1, cell.strength) + power - 1) / power;
            return costs_.flySeconds + costs_.hitSeconds * static_cast<float>(hits);
        }
        // Hidden and border cells can't be entered.
        default: return std::nullopt;
    }
}

// Returns nullopt when the start lies outside the grid or no reached cell is a goal. The search
// relies on step costs not being negative: only then is a cell's cost final when it first leaves
// the queue.
std::optional<TunnelPlanner::Way> TunnelPlanner::Search(
    const KnownGrid& grid, Map::Cell from, int drillPower,
    const std::function<std::optional<float>(Map::Cell, float)>& score, bool firstGoal) const {
    if (!Inside(from)) return std::nullopt;
    constexpr float Unreached = std::numeric_limits<float>::infinity();
    const std::size_t count = static_cast<std::size_t>(SearchRows * KnownGrid::Columns);
    std::vector<float> cost(count, Unreached);
    std::vector<int> previous(count, -1);
    using Entry = std::pair<float, int>;  // cost, index
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto cellOf = [](int index) {
        return Map::Cell{index % KnownGrid::Columns, index / KnownGrid::Columns + FirstRow};
    };
    cost[Index(from)] = 0.0f;
    open.push({0.0f, static_cast<int>(Index(from))});

    int best = -1;
    float bestScore = Unreached;
    while (!open.empty()) {
        const auto [seconds, index] = open.top();
        open.pop();
        // The queue can't lower an entry's cost, so a cheaper way pushes a second one; the
        // outdated entry is dropped here.
        if (seconds > cost[static_cast<std::size_t>(index)]) continue;
        const Map::Cell cell = cellOf(index);
        // The start is not scored, so a way that is found holds at least one cell.
        if (!(cell == from))
            if (const std::optional<float> s = score(cell, seconds); s && *s < bestScore) {
                bestScore = *s;
                best = index;
                // Cells leave the queue in order of cost, so the first goal is the best one only
                // if its score is the cost itself, as in ToOre and Home.
                if (firstGoal) break;
            }
        // Rock is a goal or a wall to drill through; either way the miner goes on from inside it.
        constexpr std::array<Map::Cell, 4> Steps{Map::Cell{0, 1}, Map::Cell{0, -1}, Map::Cell{1, 0}, Map::Cell{-1, 0}};
        for (const Map::Cell step : Steps) {
            const Map::Cell next{cell.x + step.x, cell.y + step.y};
            // The row limit applies to cells being entered, and the shelter's row at -1 stays
            // within any limit of zero or more.
            if (!Inside(next) || next.y >= rows_) continue;
            const std::optional<float> enter = EnterSeconds(grid.At(next), drillPower);
            if (!enter) continue;
            const float total = seconds + *enter;
            // On equal cost the way found first stays.
            if (total >= cost[Index(next)]) continue;
            cost[Index(next)] = total;
            previous[Index(next)] = index;
            open.push({total, static_cast<int>(Index(next))});
        }
    }
    if (best < 0) return std::nullopt;
    Way way;
    way.seconds = cost[static_cast<std::size_t>(best)];
    // Follows the links back from the goal and stops before the start, which leaves the cells in
    // reverse order.
    for (int at = best; at >= 0 && !(cellOf(at) == from); at = previous[static_cast<std::size_t>(at)])
        way.cells.push_back(cellOf(at));
    std::reverse(way.cells.begin(), way.cells.end());
    return way;
}

std::optional<TunnelPlanner::Way> TunnelPlanner::ToOre(const KnownGrid& grid, Map::Cell from, int drillPower) const {
    return Search(
        grid, from, drillPower,
        [&](Map::Cell c, float seconds) -> std::optional<float> {
            const KnownGrid::CellView view = grid.At(c);
            if (view.seen == KnownGrid::Seen::Rock && view.ore) return seconds;
            return std::nullopt;
        },
        true);
}

std::optional<TunnelPlanner::Way> TunnelPlanner::Home(const KnownGrid& grid, Map::Cell from, int drillPower) const {
    // Search doesn't score its start, so a miner already in the shelter is answered here with an
    // empty way of zero seconds.
    if (grid.IsShelter(from)) return Way{};
    return Search(
        grid, from, drillPower,
        [&](Map::Cell c, float seconds) -> std::optional<float> {
            if (grid.IsShelter(c)) return seconds;
            return std::nullopt;
        },
        true);
}

std::optional<TunnelPlanner::Way> TunnelPlanner::Explore(const KnownGrid& grid, Map::Cell from, int drillPower,
                                                         float sideBias) const {
    // Seconds one row of depth, and one column toward the favoured side, are worth.
    constexpr float DepthWorth = 0.15f;
    // Without a side bias, rock in row 10 reached in 2.0 seconds scores 2.0 - 1.5 = 0.5 and beats
    // rock in row 2 reached in 1.0, which scores 1.0 - 0.3 = 0.7.
    constexpr float SideWorth = 0.1f;
    // The score can fall as the cost rises, so the search must run through all reachable cells
    // instead of stopping at the first goal.
    return Search(
        grid, from, drillPower,
        [&](Map::Cell c, float seconds) -> std::optional<float> {
            if (grid.At(c).seen != KnownGrid::Seen::Rock) return std::nullopt;
            return seconds - DepthWorth * static_cast<float>(c.y) - SideWorth * sideBias * static_cast<float>(c.x);
        },
        false);
}

}  // namespace app::autoplay
