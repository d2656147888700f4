#pragma once
#include <cstdint>

#include "Player.h"
#include "QuickTip.h"
#include "core/Math.h"
#include "physics/PhysicsWorld.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"
#include "ui/KeyboardState.h"

namespace cv::test {

/// The real game scene after the first launch (no tip holds the game), its miner steered with the
/// arrow keys as a player's keyboard does.
class LiveGame : public GameTest {
protected:
    LiveGame() : LiveGame(1234) {}
    /// The game drawn from that seed of the random source.
    explicit LiveGame(uint32_t seed) {
        Random::Seed(seed);
        store.SetInt(QuickTip::ShownKey, 1);
        scenes::RegisterAll(engine);
        scenes::EnsureStore(engine);
        engine.LoadSceneNow("Game");
        Step();
    }
    ~LiveGame() override { KeyboardState::Clear(); }

    SceneObject& Miner() const { return Player::Instance->Owner(); }
    Vec2 MinerAt() const { return Miner().GetTransform().Position(); }
    /// Puts the miner there at once; its body follows the transform.
    void PlaceMiner(Vec2 at) {
        Miner().GetTransform().SetPosition(at);
        Step();
    }
    /// Holds an arrow key ("Up", "Down", "Left", "Right") for that many game seconds, then lets go.
    void Hold(const char* key, float seconds) {
        KeyboardState::SetKey(key, true);
        StepSeconds(seconds);
        KeyboardState::SetKey(key, false);
        Step(2);
    }

    PhysicsWorld world{engine};
};

}  // namespace cv::test
