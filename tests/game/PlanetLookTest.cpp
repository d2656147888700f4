/*
 * Two fixtures run whole engine frames and read the result back from the live objects. One moves a
 * camera to a given height, steps a single frame and compares the ambient colour left on the
 * camera with a blend of two fixed colours. The other loads the game scene once per planet number
 * and copies what it shows into a plain record. The records are compared with each other after the
 * last load, because every load replaces the scene they were read from.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Camera/DepthLight.h"
#include "Map/Block.h"
#include "Map/MapGenerator.h"
#include "NamedObject.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "physics/PhysicsWorld.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "scenes/GameDataAsset.h"
#include "scenes/PlanetLook.h"
#include "scenes/Scenes.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace {

using cv::Color;

// --- the camera's light follows its depth ------------------------------------------------------

struct DepthCase {
    float cameraY;
    float towardsDeep;  // 0 the surface light, 1 the deep light
};

// The light's range runs from y = -10 down to y = -22, so each unit of depth shifts the blend by
// 1/12. The engine owns the objects; the fixture keeps plain pointers to the two that the test
// moves and reads.
class DepthLightTest : public cv::test::EngineTest, public ::testing::WithParamInterface<DepthCase> {
protected:
    static constexpr Color Surface = Color::Hex(0xffe0c0);
    static constexpr Color Deep = Color::Hex(0x405080);

    DepthLightTest() {
        cv::BuildScope scope(engine);
        engine.CreateObject("pump").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
        view = &engine.CreateObject("view");
        camera = &view->AddComponent<cv::Camera>();
        cv::SceneObject& o = engine.CreateObject("light");
        auto& light = o.AddComponent<DepthLight>();
        light.mainCamera = camera;
        light.surfaceY = -10.0f;
        light.deepY = -22.0f;
        light.surfaceAmbient = Surface;
        light.deepAmbient = Deep;
        o.AddComponent<QRV::Global::Cache::VeskCacheInstallMachine>();
    }

    cv::SceneObject* view = nullptr;
    cv::Camera* camera = nullptr;
};

// The camera is moved before the step, so that one frame is enough for the light to pick up the
// new height.
TEST_P(DepthLightTest, TheAmbientBlendsFromTheSurfaceLightToTheDeepLightWithTheCamerasDepth) {
    view->GetTransform().SetPosition({3.0f, GetParam().cameraY});
    Step();
    // Stops the test here when no ambient was set, since reading an empty optional below is
    // undefined.
    ASSERT_TRUE(camera->Ambient().has_value());
    const Color want = Color::Lerp(Surface, Deep, GetParam().towardsDeep);
    const Color got = *camera->Ambient();
    // The blend is float arithmetic, so the channels are compared with a tolerance rather than for
    // equality.
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
}

// At y = -13 the camera is 3 of the 12 units below the surface height, giving 0.25; at -16 it is 6
// of 12, giving 0.5. The heights 5 and -60 lie outside the range and must hold at 0 and 1 instead
// of extrapolating.
INSTANTIATE_TEST_SUITE_P(Heights, DepthLightTest,
                         ::testing::Values(DepthCase{5.0f, 0.0f}, DepthCase{-10.0f, 0.0f}, DepthCase{-13.0f, 0.25f},
                                           DepthCase{-16.0f, 0.5f}, DepthCase{-22.0f, 1.0f},
                                           DepthCase{-60.0f, 1.0f}));

// --- every planet's look reaches the loaded game, and no two planets look alike ----------------

/// What the loaded game scene shows of its planet.
struct SceneLook {
    Color rock;         // an elevator block's tint
    Color border;       // the border's tint
    Color earth;        // the tint of the earth's top row
    std::string earthPicture;
    std::string dugPicture;
    std::string skyPicture;
    Color ambient;
};

class PlanetLookTest : public cv::test::GameTest {
protected:
    PlanetLookTest() {
        store.SetInt("IsQTShowen", 1);  // not the first launch: no tip holds the game
        scenes::RegisterAll(engine);
        scenes::EnsureStore(engine);
    }
    // The chosen planet lives in an asset that outlasts the fixture, so it is put back for the
    // tests that run later in the same process.
    ~PlanetLookTest() override { scenes::GameDataAsset().SetChosenPlanet(previousPlanet_); }

    // The planet must be chosen before the load, because the scene takes its look while it is
    // being built. The result holds copies, so it stays usable after the next call has replaced
    // the scene.
    SceneLook Land(int planet) {
        scenes::GameDataAsset().SetChosenPlanet(planet);
        engine.LoadScene("Game");
        // The load happens at the end of a frame and the mine is built at the end of the next, so
        // blocks cannot be read any earlier.
        Step(3);
        const Map::MapGenerator& mine = *Map::MapGenerator::Instance;
        const cv::SpriteRenderer& earth = *cv::test::NamedObject(engine, "Earth").GetComponent<cv::SpriteRenderer>();
        // The values follow the field order of SceneLook. Neighbouring fields share a type, so a
        // swapped pair would still compile. A camera without an ambient is recorded as white.
        return {mine.BlockAt(50, 0)->spriteRenderer->GetColor(),
                cv::test::NamedObject(engine, "Bedrock").GetComponent<cv::SpriteRenderer>()->GetColor(),
                earth.GetColor(),
                earth.Picture(),
                mine.GetBackground(),
                cv::test::NamedObject(engine, "Sky").GetComponent<cv::SpriteRenderer>()->Picture(),
                cv::Camera::Main()->Ambient().value_or(Color::White())};
    }

    cv::PhysicsWorld world{engine};

private:
    // Initialised before the constructor body and before any call to Land, so it holds the choice
    // from before the test.
    int previousPlanet_ = scenes::GameDataAsset().ChosenPlanet();
};

TEST_F(PlanetLookTest, EachPlanetsPaletteReachesTheSceneAndDiffersFromEveryOtherPlanets) {
    std::array<SceneLook, 4> looks;
    for (int planet = 0; planet < 4; ++planet) {
        SCOPED_TRACE(planet);
        looks[planet] = Land(planet);
        // Only rock, border, ambient and the earth picture's folder are checked against the
        // design; the remaining fields are covered by the pairwise comparison below.
        const scenes::PlanetLook& designed = scenes::PlanetLookOf(planet);
        EXPECT_EQ(looks[planet].rock, designed.rock);
        EXPECT_EQ(looks[planet].border, designed.border);
        EXPECT_EQ(looks[planet].ambient, designed.surfaceLight) << "the game opens in the shelter, at the surface";
        EXPECT_NE(looks[planet].earthPicture.find(designed.folder), std::string::npos) << looks[planet].earthPicture;
    }
    // Starting b at a + 1 visits each unordered pair once: 0-1, 0-2, 0-3, 1-2, 1-3 and 2-3.
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            SCOPED_TRACE("planets " + std::to_string(a) + " and " + std::to_string(b));
            const SceneLook& x = looks[a];
            const SceneLook& y = looks[b];
            EXPECT_NE(x.rock, y.rock) << "rock tint";
            EXPECT_NE(x.border, y.border) << "border tint";
            EXPECT_NE(x.earth, y.earth) << "earth tint";
            EXPECT_NE(x.earthPicture, y.earthPicture) << "earth picture";
            EXPECT_NE(x.dugPicture, y.dugPicture) << "dug-out tile";
            EXPECT_NE(x.skyPicture, y.skyPicture) << "sky";
            EXPECT_NE(x.ambient, y.ambient) << "ambient light";
        }
}

}  // namespace
