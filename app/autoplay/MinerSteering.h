#pragma once
#include <vector>

#include "KnownGrid.h"
#include "core/Math.h"

namespace app::autoplay {

/// Flies the miner along a planned way with the stick: toward the next cell along the step's axis,
/// drifting back to the middle of the tunnel across it (too little to turn the drill that way), so
/// the drill meets rock ahead square. A miner that stays put while it should fly backs off a moment.
class MinerSteering {
public:
    /// The pull for this frame; `seconds` is the run time. An empty way lets go.
    cv::Vec2 Steer(const KnownGrid& grid, const std::vector<Map::Cell>& way, cv::Vec2 miner, double seconds);
    /// Where the miner stands in the way: the index of the next cell to reach (way.size() when done).
    std::size_t Progress() const { return next_; }
    /// A new way starts from its first cell.
    void Restart() { next_ = 0; }

private:
    cv::Vec2 Toward(cv::Vec2 miner, cv::Vec2 target, bool horizontal) const;
    bool Stuck(cv::Vec2 miner, double seconds);

    std::size_t next_ = 0;
    cv::Vec2 lastMoved_;
    double lastMovedAt_ = 0.0;
    double backOffUntil_ = -1.0;
    cv::Vec2 backOff_;
};

}  // namespace app::autoplay
