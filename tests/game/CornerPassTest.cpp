#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LiveGame.h"

namespace {

using cv::Vec2;

// A sweep of turn moments, one a frame: the miner flies one way and swings to another at each of
// them, in a fresh game of the same seed. Together the moments catch it at every place across the
// row (column) it flies along, so its head, feet or side poke into the next line by anything from
// nothing to most of a cell; every time it must drill on past the corner into its new tunnel.
struct Sweep {
    uint32_t seed;
    const char* flight;  // "Down" out of the shelter, or "Right" along a tunnel dug off that shaft
    const char* turn;    // the key it swings to
    float from;          // the first turn moment, counted from the start of the flight
    float seconds;       // how long the moments run
};

void PrintTo(const Sweep& s, std::ostream* os) {
    *os << "seed " << s.seed << ", " << s.flight << " then " << s.turn << " from " << s.from << " s";
}

// The tunnel branches off the shaft at a moment when the miner sits well inside a row.
constexpr float ShaftSeconds = 3.0f;
// Past the corner: the centre two cells on from where it turned. A snag holds it at the wall,
// well under one cell on.
constexpr float PastTheCorner = 2.0f;
constexpr float PassSeconds = 3.0f;
// Falling or flying at full speed the miner moves 0.08 a physics step, so no place across a line
// is further than that from a caught one.
constexpr float CoveredGap = 0.1f;

/// One game: the flight, the turn, and whether the miner got past.
class TurnGame : public cv::test::LiveGame {
public:
    explicit TurnGame(uint32_t seed) : LiveGame(seed) {}
    void TestBody() override {}

    /// Flies the sweep's way until the flight's clock reads `at`; where the miner then is.
    Vec2 FlyUntil(const Sweep& s, float at) {
        if (std::string(s.flight) == "Right") Fly("Down", ShaftSeconds);
        Fly(s.flight, at);
        return MinerAt();
    }
    /// How far it gets the turn's way within PassSeconds (it stops once past the corner).
    float Turn(const char* key) {
        const Vec2 from = MinerAt();
        const std::string k = key;
        const Vec2 way = k == "Left" ? Vec2{-1, 0} : k == "Right" ? Vec2{1, 0} : k == "Up" ? Vec2{0, 1} : Vec2{0, -1};
        const auto gone = [&] { return (MinerAt().x - from.x) * way.x + (MinerAt().y - from.y) * way.y; };
        cv::KeyboardState::SetKey(key, true);
        for (int frame = 0; frame < static_cast<int>(PassSeconds / FrameSeconds) && gone() < PastTheCorner; ++frame)
            Step();
        cv::KeyboardState::SetKey(key, false);
        return gone();
    }

private:
    void Fly(const char* key, float seconds) {
        cv::KeyboardState::SetKey(key, true);
        Step(static_cast<int>(std::lround(seconds / FrameSeconds)));
        cv::KeyboardState::SetKey(key, false);
    }
};

/// The widest stretch of the line's width [-0.5, 0.5) where no turn caught the miner.
float WidestMiss(std::vector<float> offsets) {
    std::sort(offsets.begin(), offsets.end());
    float widest = offsets.front() + 1.0f - offsets.back();  // across the line's edge
    for (std::size_t i = 1; i < offsets.size(); ++i) widest = std::max(widest, offsets[i] - offsets[i - 1]);
    return widest;
}

class CornerPassTest : public ::testing::TestWithParam<Sweep> {};

TEST_P(CornerPassTest, AtEveryMomentOfTheSweepTheMinerTurnsPastTheCorner) {
    const Sweep& s = GetParam();
    const bool sideways = std::string(s.turn) == "Left" || std::string(s.turn) == "Right";
    std::vector<float> offsets;
    const int moments = static_cast<int>(std::lround(s.seconds * 60.0f));
    for (int i = 0; i < moments; ++i) {
        const float at = s.from + static_cast<float>(i) / 60.0f;
        auto game = std::make_unique<TurnGame>(s.seed);
        const Vec2 turnedAt = game->FlyUntil(s, at);
        // Across the line it flew along: rows for a sideways turn out of the shaft, columns else.
        const float across = sideways ? turnedAt.y : turnedAt.x;
        offsets.push_back(across - std::round(across));
        const float gone = game->Turn(s.turn);
        EXPECT_GE(gone, PastTheCorner) << "turned at " << at << " s at (" << turnedAt.x << ", " << turnedAt.y
                                       << "), got " << gone << " on";
    }
    EXPECT_LT(WidestMiss(offsets), CoveredGap) << "the moments catch the miner all across its line";
}

INSTANTIATE_TEST_SUITE_P(Turns, CornerPassTest,
                         ::testing::Values(Sweep{1, "Down", "Left", 2.0f, 2.0f}, Sweep{1, "Down", "Right", 2.0f, 2.0f},
                                           Sweep{2, "Down", "Left", 2.0f, 2.0f}, Sweep{2, "Down", "Right", 2.0f, 2.0f},
                                           Sweep{1, "Right", "Down", 1.0f, 1.0f}, Sweep{1, "Right", "Up", 1.0f, 1.0f},
                                           Sweep{2, "Right", "Down", 1.0f, 1.0f}, Sweep{2, "Right", "Up", 1.0f, 1.0f}));

}  // namespace
