/*
 * Checks a frame-rate component: which rates it accepts, when it passes its stored rate and
 * synchronisation flag on, and that the two synchronisation switches act without waiting for a
 * frame. The component keeps its own values, while the applied ones are read through static
 * getters, so controllers in one test share them and the newest to run its first frame decides
 * what is read.
 */
#include <stdexcept>

#include "System/FPSController.h"
#include "support/EngineTest.h"

namespace {

using System::FPSController;

class FpsControllerTest : public cv::test::EngineTest {
protected:
    FPSController& Controller() { return engine.CreateObject("FPSController").AddComponent<FPSController>(); }
};

TEST_F(FpsControllerTest, SetFPSAcceptsOnlyOneToAThousand) {
    struct Case {
        int fps;
        bool accepted;
    };
    FPSController& controller = Controller();
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{1000, true}, Case{1001, false}}) {
        SCOPED_TRACE(c.fps);
        // Puts back a known valid rate before each case, so a refused 0 or 1001 that was stored
        // anyway would show as something other than 42.
        controller.SetFPS(42);
        if (c.accepted) {
            EXPECT_NO_THROW(controller.SetFPS(c.fps));
            EXPECT_EQ(controller.FPS(), c.fps);
        } else {
            EXPECT_THROW(controller.SetFPS(c.fps), std::invalid_argument);
            EXPECT_EQ(controller.FPS(), 42) << "a rejected value changes nothing";
        }
    }
}

TEST_F(FpsControllerTest, FirstFrameAppliesTheValuesAndLaterSetFPSOnlyStores) {
    FPSController& tuned = Controller();
    tuned.SetFPS(30);
    tuned.isVSyncActive = true;
    Step();
    EXPECT_EQ(FPSController::TargetFrameRate(), 30);
    EXPECT_EQ(FPSController::VSyncCount(), 1);
    tuned.SetFPS(90);
    Step();
    EXPECT_EQ(FPSController::TargetFrameRate(), 30) << "applied once, on the first frame";

    // The first controller has already had its first frame, so a second is needed to see the
    // defaults; it replaces the shared 30 and 1 with 60 and 0.
    Controller();
    Step();
    EXPECT_EQ(FPSController::TargetFrameRate(), 60) << "the defaults: 60 frames per second";
    EXPECT_EQ(FPSController::VSyncCount(), 0) << "without display synchronisation";
}

TEST_F(FpsControllerTest, VSyncSwitchesAtOnce) {
    FPSController& controller = Controller();
    controller.EnableVSync();
    EXPECT_EQ(FPSController::VSyncCount(), 1);
    controller.DisableVSync();
    EXPECT_EQ(FPSController::VSyncCount(), 0);
}

}  // namespace
