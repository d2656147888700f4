/*
 * Drives a StretchCache without a renderer, playing the frames by hand: lookups and requests
 * happen within a frame and NextFrame moves on to the next. The tests fix how long an unused
 * stretch survives, which one gives way at the byte cap, and when a size counts as steady.
 */
#include <gtest/gtest.h>

#include "render/StretchCache.h"

namespace cv {
namespace {

// The middle four values are the same in every key, so only picture and size tell two stretches
// apart.
StretchCache::Key KeyOf(uint64_t picture, int size) { return {picture, 0, 0, 8, 8, size, size}; }

TEST(StretchCacheTest, AStretchIsKeptWhileDrawnAndLetGoOnceNotDrawnForAWhile) {
    StretchCache cache;
    ASSERT_NE(cache.Make(KeyOf(1, 16)), nullptr);
    ASSERT_NE(cache.Make(KeyOf(2, 16)), nullptr);
    // Runs KeptFrames + 1 times, asking only for picture 1, so picture 2 goes one frame past its
    // keeping time.
    for (uint64_t frame = 0; frame <= StretchCache::KeptFrames; ++frame) {
        EXPECT_NE(cache.Find(KeyOf(1, 16)), nullptr) << "frame " << frame;
        cache.NextFrame();
    }
    EXPECT_NE(cache.Find(KeyOf(1, 16)), nullptr);
    EXPECT_EQ(cache.Find(KeyOf(2, 16)), nullptr) << "not drawn for longer than it is kept";
    EXPECT_EQ(cache.Find(KeyOf(1, 17)), nullptr) << "another size is another stretch";
    EXPECT_EQ(cache.Bytes(), 16u * 16u * 4u);
}

TEST(StretchCacheTest, PastTheCapTheStretchDrawnLongestAgoGoesFirst) {
    StretchCache cache;
    const int side = 720;  // about 2 MB each: two fit under the cap, a third does not
    ASSERT_NE(cache.Make(KeyOf(1, side)), nullptr);
    cache.NextFrame();
    ASSERT_NE(cache.Make(KeyOf(2, side)), nullptr);
    cache.NextFrame();
    // This lookup counts as a draw: without it picture 1 would be the oldest and would be dropped
    // in place of picture 2.
    cache.Find(KeyOf(1, side));
    ASSERT_NE(cache.Make(KeyOf(3, side)), nullptr);
    EXPECT_LE(cache.Bytes(), StretchCache::CapBytes);
    EXPECT_NE(cache.Find(KeyOf(1, side)), nullptr);
    EXPECT_EQ(cache.Find(KeyOf(2, side)), nullptr);
    EXPECT_NE(cache.Find(KeyOf(3, side)), nullptr);
    EXPECT_EQ(cache.Make(KeyOf(4, 2048)), nullptr) << "larger than the cap: never kept";
}

TEST(StretchCacheTest, OnlyASizeAskedForFrameAfterFrameHoldsStill) {
    StretchCache cache;
    // Asking is also what records the size, so the same call can answer differently a frame later.
    EXPECT_FALSE(cache.HoldsStill(KeyOf(1, 16))) << "asked for the first time";
    cache.NextFrame();
    EXPECT_TRUE(cache.HoldsStill(KeyOf(1, 16))) << "asked for again the next frame";
    EXPECT_FALSE(cache.HoldsStill(KeyOf(1, 17))) << "a growing picture asks for a new size each frame";
    cache.NextFrame();
    EXPECT_FALSE(cache.HoldsStill(KeyOf(1, 18)));
    cache.NextFrame();
    cache.NextFrame();
    EXPECT_FALSE(cache.HoldsStill(KeyOf(1, 18))) << "asked for again, but not in the frame before";
}

}  // namespace
}  // namespace cv
