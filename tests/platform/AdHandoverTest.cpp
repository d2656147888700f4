#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/AdHandover.h"

namespace cv {
namespace {

// Work posted from another thread waits for the drain and then runs on the draining thread, in order.
TEST(AdHandoverTest, WorkFromAnotherThreadRunsAtTheDrainOnTheDrainingThreadInOrder) {
    AdHandover handover;
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i)
            handover.Post([&, i] {
                order.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
    });
    poster.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(handover.Pending(), 3u);

    handover.Drain();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (std::thread::id id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(handover.Pending(), 0u);
}

// What a drained work posts waits for the next drain, so a drain always ends.
TEST(AdHandoverTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    AdHandover handover;
    int runs = 0;
    handover.Post([&] {
        ++runs;
        handover.Post([&] { ++runs; });
    });
    handover.Drain();
    EXPECT_EQ(runs, 1);
    handover.Drain();
    EXPECT_EQ(runs, 2);
}

// A network answering after its receiver is gone finds nothing to post to.
TEST(AdHandoverTest, AForwardedCallOutlivingItsHandoverIsDropped) {
    int calls = 0;
    auto handover = std::make_shared<AdHandover>();
    auto call = AdHandover::Forward<int>(handover, [&](int n) { calls += n; });
    call(2);
    handover->Drain();
    EXPECT_EQ(calls, 2);

    const std::weak_ptr<AdHandover> watch = handover;
    handover.reset();
    EXPECT_TRUE(watch.expired()) << "a pending network call does not keep the receiver's handover alive";
    call(5);  // nothing to crash into
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace cv
