#include <gtest/gtest.h>

#include "ui/HapticsRecorder.h"

namespace cv {
namespace {

// A long run without a gamepad keeps only the latest requests, in order, in the room it took at once.
TEST(HapticsRecorderTest, KeepsTheLatestRequestsInTheRoomItStartedWith) {
    HapticsRecorder recorder;
    const auto& kept = recorder.Requests();
    const HapticsRecorder::Request* room = kept.data();
    const int asked = static_cast<int>(HapticsRecorder::Kept) * 3 + 5;
    for (int i = 0; i < asked; ++i) recorder.Rumble(0.5f, 0.25f, i);

    ASSERT_EQ(kept.size(), HapticsRecorder::Kept);
    EXPECT_EQ(kept.data(), room) << "the list grew after all";
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i].milliseconds, asked - static_cast<int>(HapticsRecorder::Kept) + static_cast<int>(i));
    EXPECT_EQ(kept.back().low, 0.5f);
    EXPECT_EQ(kept.back().high, 0.25f);
}

}  // namespace
}  // namespace cv
