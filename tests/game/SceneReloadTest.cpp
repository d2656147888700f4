#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Camera/CameraFocus.h"
#include "Map/Block.h"
#include "Map/MapGenerator.h"
#include "Map/MineGrid.h"
#include "physics/BoxCollider2D.h"
#include "physics/PhysicsWorld.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"

namespace {

using Map::Block;
using Map::MapGenerator;
using Map::MineGrid;

/// The real scenes with the real physics world, as the game runs them.
class SceneReloadTest : public cv::test::GameTest {
protected:
    SceneReloadTest() {
        store.SetInt("IsQTShowen", 1);  // not the first launch: no tip holds the game
        scenes::RegisterAll(engine);
        scenes::EnsureStore(engine);
    }

    /// Loads the scene at the end of a frame, as the menu's land button and restart do; the frame
    /// after it is long because the mine is built at its end.
    void LoadFromAFrame(const char* scene) {
        engine.LoadScene(scene);
        Step();
    }

    template <class T>
    T* Find() const {
        for (const auto& o : engine.Objects())
            if (o->IsAlive())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    int LiveObjects() const {
        int n = 0;
        for (const auto& o : engine.Objects()) n += o->IsAlive();
        return n;
    }

    cv::PhysicsWorld world{engine};
};

constexpr float LongFirstFrameSeconds = 0.3f;

TEST_F(SceneReloadTest, ALongFirstFrameDoesNotChangeTheCameraSizeTheFocusReturnsTo) {
    for (float first : {1.0f / 60.0f, 0.05f, LongFirstFrameSeconds}) {
        SCOPED_TRACE(first);
        LoadFromAFrame("Game");
        CameraFocus* focus = Find<CameraFocus>();
        ASSERT_NE(focus, nullptr);
        const float designed = focus->mainCamera->OrthographicSize();
        Step(1, first);  // the miner starts inside the shelter zone: its enter arrives in this frame
        EXPECT_FLOAT_EQ(focus->DefaultCameraSize(), designed) << "stored before any contact reached the zone";
    }
}

TEST_F(SceneReloadTest, ElevatorBlocksHaveNoDrillTriggerWhileTheMinerIsInTheShelterZone) {
    LoadFromAFrame("Game");
    Step(1, LongFirstFrameSeconds);
    for (int frame = 2; frame <= 20; ++frame) {
        Step();
        for (int x = 0; x < MineGrid::Columns; ++x) {
            Block* b = MapGenerator::Instance->BlockAt(x, 0).Get();
            if (!b || !b->spriteRenderer->Enabled()) continue;
            EXPECT_FALSE(b->phCollider->Enabled()) << "frame " << frame << ", column " << x;
            EXPECT_FALSE(b->triggerCollider->Enabled()) << "frame " << frame << ", column " << x;
        }
    }
}

// Restarts and returns to the menu load the scenes again and again; nothing may pile up.
TEST_F(SceneReloadTest, ReloadingTheGameLeavesNoObjectsOrListenersBehind) {
    LoadFromAFrame("Game");
    Step(3);
    const int objects = LiveObjects();
    const std::size_t enter = CameraFocus::OnShelterEnter.Count();
    const std::size_t exit = CameraFocus::OnShelterExit.Count();
    std::size_t mostStored = 0;
    for (int load = 1; load <= 50; ++load) {
        LoadFromAFrame(load % 5 == 0 ? "Menu" : "Game");
        if (load % 5 == 0) LoadFromAFrame("Game");
        Step(3);
        ASSERT_EQ(LiveObjects(), objects) << "load " << load;
        ASSERT_EQ(CameraFocus::OnShelterEnter.Count(), enter) << "load " << load;
        ASSERT_EQ(CameraFocus::OnShelterExit.Count(), exit) << "load " << load;
        mostStored = std::max(mostStored, CameraFocus::OnShelterEnter.StoredCount());
    }
    EXPECT_LE(mostStored, 2 * enter + 64) << "entries of destroyed blocks are swept";
}

}  // namespace
