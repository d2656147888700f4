/*
 * Checks Camera's conversion between world units and screen pixels in both directions, and which
 * camera Main returns as cameras are disabled or destroyed.
 */
#include "render/Camera.h"

#include "support/EngineTest.h"

namespace cv {
namespace {

// The orthographic size is half the visible height in world units, so one unit covers height / (2
// * size) pixels: 720 / 10 = 72.
struct ViewCase {
    float orthographicSize;
    Vec2 screen;
    Vec2 cameraAt;
    Vec2 world;
    Vec2 expectedPixel;
};

class CameraConversionTest : public test::EngineTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CameraConversionTest, WorldAndScreenConvertBothWays) {
    const ViewCase c = GetParam();
    SceneObject& o = engine.CreateObject("camera");
    o.GetTransform().SetPosition(c.cameraAt);
    Camera& camera = o.AddComponent<Camera>();
    camera.SetOrthographicSize(c.orthographicSize);
    camera.SetScreenSize(c.screen);

    const Vec2 pixel = camera.WorldToScreen(c.world);
    EXPECT_NEAR(pixel.x, c.expectedPixel.x, 1e-3f);
    EXPECT_NEAR(pixel.y, c.expectedPixel.y, 1e-3f);
    const Vec2 back = camera.ScreenToWorld(pixel);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
}

// In the fourth view a unit is 100 / 5 = 20 pixels. The point lies 2 left of and 1 below the
// camera, giving 100 - 40 = 60 and 50 + 20 = 70, because pixel y grows downwards.
INSTANTIATE_TEST_SUITE_P(
    Views, CameraConversionTest,
    ::testing::Values(
        ViewCase{5.0f, {1920, 1080}, {0, 0}, {0, 0}, {960, 540}},              // centre to centre
        ViewCase{5.0f, {1920, 1080}, {0, 0}, {0, 5}, {960, 0}},                // world up is screen up
        ViewCase{5.0f, {1280, 720}, {10, -3}, {11, -3}, {1280 / 2 + 72, 360}},  // 72 pixels per unit
        ViewCase{2.5f, {200, 100}, {-1, 1}, {-3, 0}, {60, 70}},
        ViewCase{12.0f, {2400, 1080}, {0, 0}, {-24, -12}, {1200 - 1080, 1080}}));  // wide screens see more

using MainCameraTest = test::EngineTest;

TEST_F(MainCameraTest, IsTheFirstEnabledOne) {
    Camera& first = engine.CreateObject("first").AddComponent<Camera>();
    Camera& second = engine.CreateObject("second").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    // With the first camera disabled and the second destroyed, none qualifies and Main returns
    // null.
    engine.Destroy(second.Owner());
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace cv
