/*
 * Steps a particle system through simulated time and counts its live particles just before or
 * after a birth, a death or the end of a cycle. AddSystem returns a system that is already
 * playing, so its ten burst particles exist before the first step.
 */
#include "render/ParticleSystem.h"

#include "core/Time.h"
#include "support/EngineTest.h"

namespace cv {
namespace {

/// A system that only bursts: ten particles at the start of each one-second cycle, living 0.5 s.
class ParticleTest : public test::EngineTest {
protected:
    ParticleSystem& AddSystem(bool looping, int maxParticles = 100) {
        ParticleSettings s;
        s.looping = looping;
        s.duration = 1.0f;
        s.emissionRate = 0.0f;
        s.bursts = {{0.0f, 10}};
        s.startLifetime = {0.5f, 0.5f};
        s.startSpeed = {1.0f, 3.0f};
        s.maxParticles = maxParticles;
        return engine.CreateObject("sparks").AddComponent<ParticleSystem>(s);
    }
};

TEST_F(ParticleTest, BurstLivesForItsLifetime) {
    ParticleSystem& p = AddSystem(false);
    EXPECT_EQ(p.ParticleCount(), 10) << "playing on enable fires the burst at the cycle start";
    StepSeconds(0.4f);
    EXPECT_EQ(p.ParticleCount(), 10);
    StepSeconds(0.2f);
    EXPECT_EQ(p.ParticleCount(), 0);
    StepSeconds(1.0f);
    EXPECT_FALSE(p.IsPlaying()) << "a non-looping system ends after one cycle";
    EXPECT_EQ(p.ParticleCount(), 0);
}

TEST_F(ParticleTest, LoopingSystemBurstsEveryCycle) {
    ParticleSystem& p = AddSystem(true);
    // At 0.6 s the first burst has died; at 1.1 s the second, fired at 1.0 s, is only 0.1 s old.
    StepSeconds(0.6f);
    EXPECT_EQ(p.ParticleCount(), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(p.ParticleCount(), 10);
    EXPECT_TRUE(p.IsPlaying());
}

TEST_F(ParticleTest, StopLetsLiveParticlesFinishAndClearRemovesThem) {
    ParticleSystem& p = AddSystem(true);
    p.Stop();
    EXPECT_EQ(p.ParticleCount(), 10);
    // A cycle starting at 1.0 s would leave ten particles alive at 1.2 s, so zero shows that none
    // started.
    StepSeconds(1.2f);
    EXPECT_EQ(p.ParticleCount(), 0) << "no new cycle after Stop";
    p.Play();
    EXPECT_EQ(p.ParticleCount(), 10);
    p.Clear();
    EXPECT_EQ(p.ParticleCount(), 0);
}

TEST_F(ParticleTest, RateEmitsPerSecondWithinTheMaximum) {
    ParticleSystem& p = AddSystem(true, 25);
    // The opening burst has to go first, or its ten particles would count towards the 25.
    p.Clear();
    p.Settings().bursts.clear();
    p.Settings().emissionRate = 30.0f;
    p.Settings().startLifetime = {5.0f, 5.0f};
    StepSeconds(0.5f);
    EXPECT_NEAR(p.ParticleCount(), 15, 1);
    // By 1.5 s the rate alone would have emitted 45, and none has reached its 5 s lifetime, so it
    // is the maximum that holds the count at 25.
    StepSeconds(1.0f);
    EXPECT_EQ(p.ParticleCount(), 25);
}

TEST_F(ParticleTest, FrozenTimeFreezesParticles) {
    ParticleSystem& p = AddSystem(false);
    Time::SetTimeScale(0.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(p.ParticleCount(), 10);
    Time::SetTimeScale(1.0f);
    // The particles have aged nothing so far, so they need their full 0.5 s from here to die.
    StepSeconds(0.6f);
    EXPECT_EQ(p.ParticleCount(), 0);
}

}  // namespace
}  // namespace cv
