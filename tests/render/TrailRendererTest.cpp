#include "render/TrailRenderer.h"

#include <algorithm>
#include <vector>

#include "core/Time.h"
#include "render/Camera.h"
#include "support/EngineTest.h"
#include "ui/FakeRenderer.h"

namespace cv {
namespace {

/// A trail on an object moving one unit to the right every frame; samples live 0.11 s, so seven are
/// kept at 60 frames a second.
class TrailTest : public test::EngineTest {
protected:
    static constexpr std::size_t LifetimeSamples = 7;

    TrailTest() { trail.SetLifetime(0.11f); }
    void MoveFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            mover.GetTransform().Translate({1.0f, 0.0f});
            Step();
        }
    }
    /// The middle of the band as drawn, oldest end first, in screen pixels.
    std::vector<Vec2> DrawnMiddle() {
        test::FakeRenderer renderer;
        trail.DrawWorld(renderer, camera);
        std::vector<Vec2> middle;
        if (renderer.triangles.size() != 1) return middle;
        const std::vector<Vertex>& v = renderer.triangles[0];
        // Each joint's pair of triangles starts at the older point's left and right edges.
        for (std::size_t i = 0; i + 6 <= v.size(); i += 6) middle.push_back((v[i].position + v[i + 1].position) * 0.5f);
        if (!v.empty()) middle.push_back((v[v.size() - 4].position + v[v.size() - 1].position) * 0.5f);
        return middle;
    }
    /// Where the mover stood after each of the frames first to last, on the screen.
    std::vector<Vec2> PositionsOfFrames(int first, int last) const {
        std::vector<Vec2> screen;
        for (int f = first; f <= last; ++f) screen.push_back(camera.WorldToScreen({static_cast<float>(f), 0.0f}));
        return screen;
    }
    /// The drawn middle runs through these screen points, to a hundredth of a pixel.
    void ExpectMiddleThrough(const std::vector<Vec2>& expected) {
        const std::vector<Vec2> drawn = DrawnMiddle();
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].x, expected[i].x, 0.01f) << "point " << i;
            EXPECT_NEAR(drawn[i].y, expected[i].y, 0.01f) << "point " << i;
        }
    }
    SceneObject& mover = engine.CreateObject("comet");
    TrailRenderer& trail = mover.AddComponent<TrailRenderer>();
    Camera& camera = engine.CreateObject("camera").AddComponent<Camera>();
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

TEST_F(TrailTest, DrawsTheNewestSamplesOldestFirstHoweverOftenTheRingWrapped) {
    struct Case {
        std::size_t maxSamples;
        int frames;
    };
    // A ring of 8 fills at frame 7, starts dropping at 8, reuses its first slot at 9 and has gone
    // round several times by 30; a ring of 4 is shorter than the lifetime and keeps the newest 4.
    for (const Case c : {Case{256, 30}, Case{8, 7}, Case{8, 8}, Case{8, 9}, Case{8, 30}, Case{7, 30}, Case{4, 30}}) {
        SCOPED_TRACE(testing::Message() << "ring of " << c.maxSamples << " after " << c.frames << " frames");
        mover.GetTransform().SetPosition({0.0f, 0.0f});
        trail.Clear();
        trail.SetMaxSamples(c.maxSamples);
        MoveFrames(c.frames);
        const int kept = static_cast<int>(std::min({LifetimeSamples, c.maxSamples, static_cast<std::size_t>(c.frames)}));
        ExpectMiddleThrough(PositionsOfFrames(c.frames - kept + 1, c.frames));
    }
}

TEST_F(TrailTest, ResizingAWrappedRingKeepsTheNewestSamplesInOrder) {
    struct Case {
        std::size_t maxSamplesLater;
        int firstKept;
    };
    // After 30 frames in a ring of 8, one more frame in a ring of 5 or 64.
    for (const Case c : {Case{5, 27}, Case{64, 25}}) {
        SCOPED_TRACE(testing::Message() << "resized to " << c.maxSamplesLater);
        mover.GetTransform().SetPosition({0.0f, 0.0f});
        trail.Clear();
        trail.SetMaxSamples(8);
        MoveFrames(30);
        trail.SetMaxSamples(c.maxSamplesLater);
        MoveFrames(1);
        ExpectMiddleThrough(PositionsOfFrames(c.firstKept, 31));
    }
}

}  // namespace
}  // namespace cv
