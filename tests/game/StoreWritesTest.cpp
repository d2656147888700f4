#include <gtest/gtest.h>

#include "EnemySystem/Wave.h"
#include "LiveGame.h"
#include "RunStats.h"
#include "Shelter.h"
#include "TipBook.h"

namespace {

/// The real game scene on a store kept in a file, as in a player's run.
class StoreWritesTest : public cv::test::LiveGame {
protected:
    StoreWritesTest() { RunStats::Reset(); }
    ~StoreWritesTest() override { RunStats::Reset(); }
};

// Each write of the store syncs a file to disk, so a frame of digging or of an attack writes only
// what changed: once the tips of the dig and the fight are met, their frames write nothing.
TEST_F(StoreWritesTest, DiggingAndAttackFramesWriteOnlyWhatChanged) {
    Hold("Down", 3.0f);  // out of the shelter and into the rock
    ASSERT_GT(RunStats::BlocksDestroyed(), 0) << "the miner dug nothing";
    const EnemySystem::Wave& wave = *EnemySystem::Wave::Instance;
    for (int frame = 0; frame < 120 * 60 && wave.EnemiesCount() == 0; ++frame) Step();  // till the day runs out
    Shelter::Instance->ChangeHpValue(-10);
    Step();
    for (const char* tip : {"TipDrill", "TipDefend", "TipRepair"}) ASSERT_TRUE(TipBook::Met(tip)) << tip;

    const std::size_t writes = store.WriteCount();
    const int dug = RunStats::BlocksDestroyed();
    Hold("Down", 2.0f);
    ASSERT_GT(RunStats::BlocksDestroyed(), dug) << "the miner stopped digging";
    Step(120);
    EXPECT_EQ(store.WriteCount(), writes);
}

}  // namespace
