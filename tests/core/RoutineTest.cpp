/*
 * Starts coroutines on behaviours and counts how far they get as frames pass. A routine runs at
 * once up to its first wait, so a count is one step from the start plus one for each time it was
 * resumed. Routines depend on their owner: they end when it is deactivated or destroyed, and
 * RunningCount shows whether one was left behind.
 */
#include <stdexcept>

#include "support/EngineTest.h"

namespace cv {
namespace {

using test::EngineTest;

class Waiter : public Behaviour {
public:
    Routine GameWait(float seconds) {
        ++steps;
        co_await WaitSeconds{seconds};
        ++steps;
    }
    Routine RealWait(float seconds) {
        co_await WaitRealSeconds{seconds};
        ++steps;
    }
    // Never returns by itself, so it ends only when it is stopped or its owner goes.
    Routine EveryFrame() {
        for (;;) {
            ++steps;
            co_await WaitFrame{};
        }
    }
    Routine FailsAfterOneFrame() {
        co_await WaitFrame{};
        throw std::runtime_error("routine broke");
    }
    int steps = 0;
};

TEST_F(EngineTest, RoutineRunsAtOnceUpToItsFirstWait) {
    Waiter& w = engine.CreateObject("w").AddComponent<Waiter>();
    w.StartRoutine(w.GameWait(0.5f));
    EXPECT_EQ(w.steps, 1);
    // 0.45 s is short of the wait of 0.5 s, and the further 0.1 s carries it past.
    StepSeconds(0.45f);
    EXPECT_EQ(w.steps, 1);
    StepSeconds(0.1f);
    EXPECT_EQ(w.steps, 2);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(EngineTest, GameTimeWaitStandsStillAtTimeScaleZeroRealTimeWaitDoesNot) {
    Waiter& game = engine.CreateObject("game").AddComponent<Waiter>();
    Waiter& real = engine.CreateObject("real").AddComponent<Waiter>();
    game.StartRoutine(game.GameWait(0.2f));
    real.StartRoutine(real.RealWait(0.2f));
    Time::SetTimeScale(0.0f);
    StepSeconds(1.0f);
    EXPECT_EQ(game.steps, 1);
    EXPECT_EQ(real.steps, 1);
    Time::SetTimeScale(1.0f);
    // The second that passed at time scale zero did not count, so the game wait still needs its
    // full 0.2 s.
    StepSeconds(0.25f);
    EXPECT_EQ(game.steps, 2);
}

TEST_F(EngineTest, ZeroSecondWaitStillWaitsOneFrame) {
    Waiter& w = engine.CreateObject("w").AddComponent<Waiter>();
    w.StartRoutine(w.GameWait(0.0f));
    EXPECT_EQ(w.steps, 1);
    // Even a wait of zero gives up control, and the second step comes with the next frame.
    Step();
    EXPECT_EQ(w.steps, 2);
}

TEST_F(EngineTest, DeactivatingTheObjectStopsItsRoutines) {
    SceneObject& o = engine.CreateObject("w");
    Waiter& w = o.AddComponent<Waiter>();
    w.StartRoutine(w.EveryFrame());
    Step(2);
    // One step at the start and one in each of two frames.
    EXPECT_EQ(w.steps, 3);
    o.SetActive(false);
    // Switching the object back on does not revive the routine; it would have to be started again.
    o.SetActive(true);
    Step(3);
    EXPECT_EQ(w.steps, 3);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(EngineTest, StartOnInactiveObjectIsRefused) {
    SceneObject& o = engine.CreateObject("w");
    Waiter& w = o.AddComponent<Waiter>();
    o.SetActive(false);
    // Calling EveryFrame only creates the coroutine. Its body has not run when StartRoutine
    // refuses it, which is why steps stays 0.
    EXPECT_FALSE(w.StartRoutine(w.EveryFrame()));
    EXPECT_EQ(w.steps, 0);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(EngineTest, StopOneRoutineKeepsTheOthers) {
    Waiter& w = engine.CreateObject("w").AddComponent<Waiter>();
    RoutineId first = w.StartRoutine(w.EveryFrame());
    w.StartRoutine(w.EveryFrame());
    w.StopRoutine(first);
    Step(2);
    EXPECT_EQ(w.steps, 4);  // 2 first steps + 2 frames of the second
    w.StopAllRoutines();
    Step();
    EXPECT_EQ(w.steps, 4);
}

TEST_F(EngineTest, ExceptionEndsOnlyThatRoutine) {
    Waiter& w = engine.CreateObject("w").AddComponent<Waiter>();
    w.StartRoutine(w.FailsAfterOneFrame());
    w.StartRoutine(w.EveryFrame());
    Step(3);
    // The steps all come from the second routine, one at the start and one in each of three
    // frames. The first threw when it was resumed and is no longer counted as running.
    EXPECT_EQ(w.steps, 4);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("routine broke"), std::string::npos);
    EXPECT_EQ(engine.Routines().RunningCount(), 1u);
}

TEST_F(EngineTest, DestroyingTheOwnerEndsItsRoutines) {
    SceneObject& o = engine.CreateObject("w");
    Waiter& w = o.AddComponent<Waiter>();
    w.StartRoutine(w.EveryFrame());
    engine.Destroy(o);
    Step(2);
    // Asks the engine and not the behaviour, whose memory was freed by the steps above.
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace cv
