#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LiveGame.h"
#include "NamedObject.h"
#include "render/Camera.h"

namespace {

using cv::Vec2;

/// How far the game's view reaches past the miner's drill while it flies, in the real scene.
class CameraReachTest : public cv::test::LiveGame {
protected:
    // The scene's first frame has just begun widening the view for the miner inside the shelter.
    void SetUp() override { outsideSize = View().OrthographicSize(); }

    const cv::Camera& View() { return *cv::test::NamedObject(engine, "MainCamera").GetComponent<cv::Camera>(); }
    Vec2 DrillTip() { return cv::test::NamedObject(engine, "DrillBit").GetTransform().Position(); }
    /// The view's reach below the drill's tip.
    float BelowTheDrill() {
        const cv::RectF view = View().ViewRect();
        return DrillTip().y - view.y;
    }
    /// How far the view's middle is ahead of the miner in the direction it flies (-1 left, 1 right).
    float Lead(float direction) {
        return (View().GetTransform().Position().x - MinerAt().x) * direction;
    }
    /// The least of a measure over the frames of holding a key, counted from `settled` seconds on
    /// and while the view is back at its size outside the shelter.
    template <typename Measure>
    float LeastWhileHolding(const char* key, float seconds, float settled, Measure measure) {
        float least = 1e9f;
        int counted = 0;
        cv::KeyboardState::SetKey(key, true);
        for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds); ++frame) {
            Step();
            if (frame * FrameSeconds < settled || View().OrthographicSize() > outsideSize + 0.15f) continue;
            least = std::min(least, measure());
            ++counted;
        }
        cv::KeyboardState::SetKey(key, false);
        EXPECT_GT(counted, 30) << "enough settled frames";
        return least;
    }

    float outsideSize = 0.0f;
};

// The open fall from the sky to the ground outside, at full speed, and the dig straight down the
// elevator into the mine, stop and go: either way several units of what lies below stay in view.
TEST_F(CameraReachTest, FallingThroughTheAirTheViewReachesWellBelowTheDrill) {
    PlaceMiner({20.0f, 2.0f});
    StepSeconds(1.0f);
    EXPECT_GE(LeastWhileHolding("Down", 2.4f, 0.8f, [this] { return BelowTheDrill(); }), 3.5f);
}

TEST_F(CameraReachTest, DiggingDownTheViewReachesWellBelowTheDrill) {
    EXPECT_GE(LeastWhileHolding("Down", 12.0f, 3.0f, [this] { return BelowTheDrill(); }), 3.5f);
}

// Flying sideways through the air, the view's middle runs ahead of the miner: more shows ahead
// than behind.
class SidewaysReachTest : public CameraReachTest, public ::testing::WithParamInterface<float> {};

TEST_P(SidewaysReachTest, FlyingSidewaysTheViewRunsAheadOfTheMiner) {
    const float direction = GetParam();
    PlaceMiner({15.0f * direction, 3.0f});
    StepSeconds(1.0f);
    const char* key = direction > 0.0f ? "Right" : "Left";
    EXPECT_GE(LeastWhileHolding(key, 2.5f, 1.0f, [this, direction] { return Lead(direction); }), 2.0f);
}

INSTANTIATE_TEST_SUITE_P(BothWays, SidewaysReachTest, ::testing::Values(-1.0f, 1.0f),
                         [](const auto& info) { return std::string(info.param > 0.0f ? "right" : "left"); });

}  // namespace
