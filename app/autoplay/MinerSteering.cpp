#include "MinerSteering.h"

#include <algorithm>
#include <cmath>

namespace app::autoplay {
namespace {

// Across its way the miner pulls back to the middle by this much per unit off, and never so much
// that the stick counts as pointing that way (the drill turns at 0.7).
constexpr float Centring = 3.0f;
constexpr float MostAcross = 0.5f;
// The miner counts as in a cell once this near its centre along the way.
constexpr float Arrived = 0.3f;
// Stuck: it moved less than this in this many seconds, then backs off for the last.
constexpr float StillDistance = 0.1f;
constexpr double StillSeconds = 1.5;
constexpr double BackOffSeconds = 0.3;

}  // namespace

cv::Vec2 MinerSteering::Toward(cv::Vec2 miner, cv::Vec2 target, bool horizontal) const {
    const cv::Vec2 d = target - miner;
    const float across = std::clamp((horizontal ? d.y : d.x) * Centring, -MostAcross, MostAcross);
    const float along = (horizontal ? d.x : d.y) >= 0.0f ? 1.0f : -1.0f;
    return horizontal ? cv::Vec2{along, across} : cv::Vec2{across, along};
}

bool MinerSteering::Stuck(cv::Vec2 miner, double seconds) {
    if ((miner - lastMoved_).Length() > StillDistance) {
        lastMoved_ = miner;
        lastMovedAt_ = seconds;
    }
    return seconds - lastMovedAt_ > StillSeconds;
}

cv::Vec2 MinerSteering::Steer(const KnownGrid& grid, const std::vector<Map::Cell>& way, cv::Vec2 miner,
                              double seconds) {
    if (seconds < backOffUntil_) return backOff_;
    // The miner may stand further along than the way remembers (or on a way planned a moment ago
    // that starts behind it): find it, and pass on where the way goes straight, or once it is near
    // the middle where the way turns.
    const Map::Cell here = grid.CellAt(miner);
    for (std::size_t i = next_; i < way.size(); ++i) {
        if (!(way[i] == here)) continue;
        const Map::Cell before = i == 0 ? here : way[i - 1];
        const bool straight = i + 1 < way.size() && (way[i + 1].x - way[i].x == way[i].x - before.x) &&
                              (way[i + 1].y - way[i].y == way[i].y - before.y);
        next_ = straight || (grid.Centre(here) - miner).Length() < Arrived ? i + 1 : i;
    }
    if (next_ >= way.size()) return {};
    const Map::Cell to = way[next_];
    const Map::Cell from = next_ == 0 ? here : way[next_ - 1];
    const cv::Vec2 target = grid.Centre(to);
    const cv::Vec2 off = target - miner;
    const bool horizontal = from == to ? std::abs(off.x) > std::abs(off.y) : to.x != from.x;
    const cv::Vec2 pull = Toward(miner, target, horizontal);
    // Drilling shakes the miner about its place; only a miner flying through open cells counts as stuck.
    if (grid.At(to).seen != KnownGrid::Seen::Open) {
        lastMovedAt_ = seconds;
    } else if (Stuck(miner, seconds)) {
        backOff_ = {-pull.x, -pull.y};
        backOffUntil_ = seconds + BackOffSeconds;
        lastMovedAt_ = seconds;
        return backOff_;
    }
    return pull;
}

}  // namespace app::autoplay
