#include <gtest/gtest.h>

#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "System/FPSController.h"
#include "System/FrameCostProbe.h"
#include "scenes/PresentationTemplates.h"
#include "support/GameTest.h"

namespace {

using System::FPSController;
using System::FrameCostProbe;

/// The store and the frame-rate controller with its probe, as every scene builds them.
class FrameCostProbeTest : public cv::test::GameTest {
protected:
    void Launch() {
        {
            cv::BuildScope scope(engine);
            engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&landing);
            scenes::BuildFrameRate(engine);
        }
        Step();
    }
    /// Runs the frames the probe times, each `seconds` long.
    void RunFrames(float seconds) { Step(FrameCostProbe::SettleFrames + FrameCostProbe::TimedFrames, seconds); }

    DataBase::GameData landing;
};

struct MeasureCase {
    const char* name;
    float frameSeconds;
    int measuredMs;
    int fps;
};

class FrameCostMeasureTest : public FrameCostProbeTest, public ::testing::WithParamInterface<MeasureCase> {};

// The first launch times its frames, keeps the measure and runs a slow machine at 30 frames a second
// without storing that as the player's choice; the next launch takes the measure at once.
TEST_P(FrameCostMeasureTest, TheFirstFramesChooseTheRateAndTheMeasureIsKept) {
    const MeasureCase& c = GetParam();
    Launch();
    EXPECT_EQ(FPSController::TargetFrameRate(), DataBase::DB::DefaultFrameRate) << "before the measure";
    RunFrames(c.frameSeconds);
    EXPECT_EQ(store.GetInt(FrameCostProbe::MeasureKey, -1), c.measuredMs);
    EXPECT_EQ(FPSController::TargetFrameRate(), c.fps);
    EXPECT_EQ(DataBase::DB::Access->FrameRate(), c.fps) << "what the settings panel shows";
    EXPECT_FALSE(store.HasKey("FrameRate")) << "no choice of the player's";

    DataBase::DB::Access = nullptr;
    for (const auto& o : engine.Objects())
        if (o->IsAlive()) engine.Destroy(*o);
    Step();
    Relaunch();
    Launch();
    EXPECT_EQ(FPSController::TargetFrameRate(), c.fps) << "the stored measure, on the first frame";
}

INSTANTIATE_TEST_SUITE_P(Machines, FrameCostMeasureTest,
                         ::testing::Values(MeasureCase{"Slow", 0.05f, 50, 30}, MeasureCase{"Fast", 1.0f / 60.0f, 17, 60},
                                           MeasureCase{"JustHolding", 0.025f, 25, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameCostProbeTest, ThePlayersChoiceWinsOverASlowMeasure) {
    store.SetInt(FrameCostProbe::MeasureKey, 50);
    store.SetInt("FrameRate", 120);
    Launch();
    RunFrames(0.05f);
    EXPECT_EQ(FPSController::TargetFrameRate(), 120);
    EXPECT_EQ(DataBase::DB::Access->FrameRate(), 120);
}

TEST(FrameCostProbeRate, ThirtyOnlyPastTheSlowFrame) {
    EXPECT_EQ(FrameCostProbe::DefaultFrameRate(FrameCostProbe::SlowFrameMs), 60);
    EXPECT_EQ(FrameCostProbe::DefaultFrameRate(FrameCostProbe::SlowFrameMs + 1), 30);
}

}  // namespace
