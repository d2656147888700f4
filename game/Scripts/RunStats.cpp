/*
 * Keeps the per-kind tallies in an array parallel to ResourceKinds, so a kind's position there is
 * its slot for counting and reading alike.
 */
#include "RunStats.h"

#include <algorithm>

namespace {
// An unknown kind gives ResourceKinds.size(), here 3, so callers check the index before using it.
std::size_t KindIndex(std::string_view kind) {
    return static_cast<std::size_t>(std::find(RunStats::ResourceKinds.begin(), RunStats::ResourceKinds.end(), kind) -
                                    RunStats::ResourceKinds.begin());
}
}  // namespace

void RunStats::CountResourceConverted(std::string_view kind) {
    ++resourcesConverted_;
    const std::size_t index = KindIndex(kind);
    if (index < convertedByKind_.size()) ++convertedByKind_[index];
}

int RunStats::ResourcesConverted(std::string_view kind) {
    const std::size_t index = KindIndex(kind);
    return index < convertedByKind_.size() ? convertedByKind_[index] : 0;
}

// Multiplying before the integer division keeps the fraction: 2 hits of 3 shots give 200 / 3 = 66.
int RunStats::AccuracyPercent() { return shotsFired_ == 0 ? 0 : shotsHit_ * 100 / shotsFired_; }

void RunStats::Reset() {
    blocksDestroyed_ = 0;
    resourcesConverted_ = 0;
    convertedByKind_.fill(0);
    enemiesKilled_ = 0;
    killsOffScreen_ = 0;
    shotsFired_ = 0;
    shotsHit_ = 0;
}
