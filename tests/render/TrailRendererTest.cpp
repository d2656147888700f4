#include "render/TrailRenderer.h"

#include "core/Time.h"
#include "support/EngineTest.h"

namespace cv {
namespace {

/// A trail on an object moving one unit to the right every frame; samples live 0.11 s.
class TrailTest : public test::EngineTest {
protected:
    TrailTest() { trail.SetLifetime(0.11f); }
    void MoveFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            mover.GetTransform().Translate({1.0f, 0.0f});
            Step();
        }
    }
    SceneObject& mover = engine.CreateObject("comet");
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
};

TEST_F(TrailTest, KeepsOnlySamplesYoungerThanItsLifetime) {
    MoveFrames(30);
    EXPECT_EQ(trail.SampleCount(), 7u) << "ages 0 to 6/60 s";
}

TEST_F(TrailTest, FrozenTimeKeepsTheTrailAndClearEmptiesIt) {
    MoveFrames(3);
    Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_EQ(trail.SampleCount(), 3u);
    Time::SetTimeScale(1.0f);
    trail.Clear();
    EXPECT_EQ(trail.SampleCount(), 0u);
}

}  // namespace
}  // namespace cv
