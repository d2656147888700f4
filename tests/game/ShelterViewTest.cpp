#include <gtest/gtest.h>

#include <algorithm>

#include "Camera/CameraControl.h"
#include "Player.h"
#include "physics/PhysicsWorld.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"

namespace {

/// The real game scene: the miner starts inside the shelter.
class ShelterViewTest : public cv::test::GameTest {
protected:
    ShelterViewTest() {
        store.SetInt("IsQTShowen", 1);  // not the first launch: no tip holds the game
        scenes::RegisterAll(engine);
        scenes::EnsureStore(engine);
        engine.LoadSceneNow("Game");
        for (const auto& o : engine.Objects())
            if (auto* c = o->GetComponent<CameraControl>()) rig = c;
    }
    cv::Vec2 Camera() const { return rig->GetTransform().Position(); }

    cv::PhysicsWorld world{engine};
    CameraControl* rig = nullptr;
};

TEST_F(ShelterViewTest, InsideTheCameraFramesTheShelterAndOutsideItFollowsTheMinerAgain) {
    ASSERT_NE(rig, nullptr);
    StepSeconds(4.0f);
    EXPECT_NEAR(Camera().x, 0.0f, 0.3f) << "the fight's view, whatever the miner's place inside";
    EXPECT_NEAR(Camera().y, 0.0f, 0.3f);

    cv::SceneObject& miner = Player::Instance->Owner();
    const cv::Vec2 outside{20.0f, 4.0f};
    miner.GetTransform().SetPosition(outside);  // the body follows its transform when moved
    StepSeconds(6.0f);
    EXPECT_NEAR(Camera().x, outside.x + rig->offset.x, 0.5f) << "the miner's own look-ahead again";
    EXPECT_NEAR(Camera().y, std::min(outside.y + rig->offset.y, rig->upperLimit), 0.5f);
}

}  // namespace
