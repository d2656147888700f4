/*
 * Watches the rain's drop positions against the camera's view: drops must follow the camera, stay
 * above the ground, stop while time is stopped and be out of view underground. The fixture creates
 * the cache entry and the camera first, then the rain. Tests move the camera, run frames so the
 * drops can react, and compare the drops with the view rectangle.
 */
#include "Settings/RainFall.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "core/Time.h"
#include "render/Camera.h"
#include "support/EngineTest.h"

namespace {

constexpr float Ground = 0.5f;

class GraphicsQualityRainTest : public cv::test::EngineTest {
protected:
    GraphicsQualityRainTest() {
        engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
        camera = &engine.CreateObject("Camera").AddComponent<cv::Camera>();
        // Waking waits until this scope closes at the end of the constructor, so the rain's
        // position and the install machine are in place first.
        cv::BuildScope scope(engine);
        cv::SceneObject& o = engine.CreateObject("Rain");
        o.GetTransform().SetPosition({0.0f, Ground});
        RainSettings settings;
        settings.fallDegrees = -100.0f;
        rain = &o.AddComponent<RainFall>(settings);
        o.AddComponent<QRV::Global::Cache::VeskCacheInstallMachine>();
    }
    void LookAt(cv::Vec2 p) { camera->GetTransform().SetPosition(p); }
    /// Every drop above the ground and inside the view, widened by its streak and the slant.
    void ExpectDropsInside() const {
        const cv::RectF view = camera->ViewRect();
        for (const RainFall::Drop& d : rain->Drops()) {
            EXPECT_GE(d.head.y, Ground);
            // A head may lie below the view by up to the longest streak, since the tail above it
            // can still be seen.
            EXPECT_GE(d.head.y, view.y - rain->Settings().length.max);
            EXPECT_LE(d.head.y, view.y + view.h + 2 * rain->Settings().spawnMargin);
            // One view height on each side is the room allowed for sideways drift while a slanted
            // drop crosses the view.
            EXPECT_GT(d.head.x, view.x - view.h);
            EXPECT_LT(d.head.x, view.x + view.w + view.h);
        }
    }

    cv::Camera* camera = nullptr;
    RainFall* rain = nullptr;
};

TEST_F(GraphicsQualityRainTest, DropsFallAboveTheGroundWhereverTheCameraLooks) {
    for (cv::Vec2 look : {cv::Vec2{0, 3}, cv::Vec2{30, 3}, cv::Vec2{30, 12}, cv::Vec2{-20, 1}}) {
        SCOPED_TRACE(std::to_string(look.x) + ", " + std::to_string(look.y));
        LookAt(look);
        // The same rain goes through all four places, so from the second on these frames also test
        // a jump, such as 30 units sideways from (0, 3) to (30, 3).
        Step(90);
        // With no drops the bounds loop would check nothing and pass, so the count comes first.
        ASSERT_EQ(static_cast<int>(rain->Drops().size()), rain->Settings().dropCount);
        ExpectDropsInside();
    }
}

TEST_F(GraphicsQualityRainTest, RainHangsStillWhileTheGameIsPausedAndHidesUnderground) {
    LookAt({0, 3});
    Step(10);
    const cv::Vec2 first = rain->Drops().front().head;
    cv::Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(rain->Drops().front().head, first);
    cv::Time::SetTimeScale(1.0f);
    Step();
    EXPECT_LT(rain->Drops().front().head.y, first.y);

    EXPECT_TRUE(rain->InView(camera->ViewRect()));
    // No frame is run after this move: the answer has to come from the rectangle passed in, not
    // from where the drops are.
    LookAt({0, -30});
    EXPECT_FALSE(rain->InView(camera->ViewRect())) << "no rain in the mine";
}

}  // namespace
