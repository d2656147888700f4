// What the built-in player reads from a running game: only what the camera shows, an attacker only
// once a quick player would have noticed it.
#include <gtest/gtest.h>

#include <optional>

#include "EnemySystem/EnemyBase.h"
#include "EnemySystem/Wave.h"
#include "Player.h"
#include "QuickTip.h"
#include "autoplay/SituationReader.h"
#include "core/Random.h"
#include "physics/PhysicsWorld.h"
#include "scenes/Scenes.h"
#include "support/GameTest.h"

namespace {

using app::autoplay::SituationReader;

/// The real game scene in battle mode, its day far too long for an attack of the director's own.
class SituationReaderTest : public cv::test::GameTest {
protected:
    SituationReaderTest() {
        cv::Random::Seed(7);
        store.SetInt(QuickTip::ShownKey, 1);
        scenes::RegisterAll(engine);
        scenes::EnsureStore(engine);
        engine.LoadSceneNow("Game");
        Step();
        EnemySystem::Wave::Instance->waveTime = 100000.0f;
        Player::Instance->ActivateBattleMode();
        StepSeconds(2.0f);  // the view has pulled back
    }

    cv::PhysicsWorld world{engine};
};

// A walker from a spawn point: while the camera does not show it the player knows of no enemy, and
// it is reported a quarter of a second after it comes on screen, not before.
TEST_F(SituationReaderTest, AnAttackerIsReadOnlyOnScreenAndAfterAQuickPlayersReaction) {
    const cv::Vec2 spawn = EnemySystem::Wave::Instance->spawnPoints.front()->GetTransform().Position();
    cv::SceneObject* copy = engine.Pool().Spawn("MagmaGolem", {spawn.x - 6.0f, spawn.y});  // well out of sight
    ASSERT_NE(copy, nullptr);
    const EnemySystem::EnemyBase& golem = *copy->GetComponent<EnemySystem::EnemyBase>();
    SituationReader reader(engine);
    double seconds = 0.0;
    std::optional<double> cameOn, noticed;
    while (!noticed && seconds < 30.0) {
        reader.SetTime(seconds);
        const std::optional<app::autoplay::Situation> s = reader.Read();
        ASSERT_TRUE(s);
        if (!cameOn && golem.InView()) cameOn = seconds;
        if (!s->enemies.empty()) {
            ASSERT_TRUE(cameOn) << "read while the camera did not show it";
            noticed = seconds;
        }
        Step();
        seconds += FrameSeconds;
    }
    ASSERT_TRUE(cameOn) << "never came on screen";
    ASSERT_TRUE(noticed) << "never noticed";
    constexpr double QuickPlayer = 0.25;  // seconds from seeing to acting, at the quickest
    EXPECT_GE(*noticed - *cameOn, QuickPlayer - 1e-6);
    EXPECT_LT(*noticed - *cameOn, QuickPlayer + 0.1) << "noticed, then, without delay";
}

}  // namespace
