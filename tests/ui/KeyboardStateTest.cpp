#include <gtest/gtest.h>

#include <optional>

#include "core/Engine.h"
#include "ui/KeyboardState.h"

namespace {

/// Runs frames of the engine made for the test; a press records the frame number that sees it, and
/// every engine numbers its frames from 1 again.
void StepTo(cv::Engine& engine, int frame) {
    while (cv::Time::FrameCount() < static_cast<uint64_t>(frame)) engine.Frame(1.0f / 60.0f);
}

TEST(KeyboardStateTest, APressBelongsToTheEngineWhoseFramesItWasMeantFor) {
    std::optional<cv::Engine> first(std::in_place);
    StepTo(*first, 4);
    cv::KeyboardState::SetKey("Escape", true);
    cv::KeyboardState::SetKey("Escape", false);  // a tap between frames 4 and 5
    StepTo(*first, 5);
    EXPECT_TRUE(cv::KeyboardState::WentDown("Escape")) << "frame 5 sees the tap";
    cv::KeyboardState::SetKey("Left", true);  // held when the engine goes
    first.reset();

    cv::Engine second;
    for (int frame = 1; frame <= 6; ++frame) {
        StepTo(second, frame);
        EXPECT_FALSE(cv::KeyboardState::WentDown("Escape")) << "frame " << frame << " of the next engine";
        EXPECT_FALSE(cv::KeyboardState::IsDown("Left")) << "frame " << frame << " of the next engine";
    }
}

TEST(KeyboardStateTest, WithNoEngineAPressIsDroppedAndNothingIsDown) {
    cv::KeyboardState::SetKey("Space", true);
    EXPECT_FALSE(cv::KeyboardState::IsDown("Space"));
    cv::Engine engine;
    engine.Frame(1.0f / 60.0f);
    EXPECT_FALSE(cv::KeyboardState::WentDown("Space"));
}

}  // namespace
