// What the built-in player reads from a running game: only what the camera shows, an attacker only
// once a player of the profile would have noticed it.
#include <gtest/gtest.h>

#include <optional>

#include "EnemySystem/EnemyBase.h"
#include "EnemySystem/Wave.h"
#include "Player.h"
#include "QuickTip.h"
#include "autoplay/SituationReader.h"
#include "autoplay/Skill.h"
#include "Map/Block.h"
#include "Map/MapGenerator.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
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
// it is reported the profile's reaction time after it comes on screen, not before.
TEST_F(SituationReaderTest, AnAttackerIsReadOnlyOnScreenAndAfterTheProfilesReaction) {
    struct Case {
        const char* skill;
        double reaction;  // seconds from seeing to acting
    };
    const Case cases[]{{"novice", 1.0}, {"regular", 0.5}, {"expert", 0.25}};
    const cv::Vec2 spawn = EnemySystem::Wave::Instance->spawnPoints.front()->GetTransform().Position();
    double seconds = 0.0;
    for (const Case& c : cases) {
        const std::optional<app::autoplay::Skill> skill = app::autoplay::Skill::Named(c.skill);
        ASSERT_TRUE(skill) << c.skill;
        cv::SceneObject* copy = engine.Pool().Spawn("MagmaGolem", {spawn.x - 6.0f, spawn.y});  // well out of sight
        ASSERT_NE(copy, nullptr);
        EnemySystem::EnemyBase& golem = *copy->GetComponent<EnemySystem::EnemyBase>();
        SituationReader reader(engine, skill->reactionSeconds);
        std::optional<double> cameOn, noticed;
        const double until = seconds + 30.0;
        while (!noticed && seconds < until) {
            reader.SetTime(seconds);
            const std::optional<app::autoplay::Situation> s = reader.Read();
            ASSERT_TRUE(s);
            if (!cameOn && golem.InView()) cameOn = seconds;
            if (!s->enemies.empty()) {
                ASSERT_TRUE(cameOn) << c.skill << ": read while the camera did not show it";
                noticed = seconds;
            }
            Step();
            seconds += FrameSeconds;
        }
        ASSERT_TRUE(cameOn) << c.skill << ": never came on screen";
        ASSERT_TRUE(noticed) << c.skill << ": never noticed";
        EXPECT_GE(*noticed - *cameOn, c.reaction - 1e-6) << c.skill;
        EXPECT_LT(*noticed - *cameOn, c.reaction + 0.1) << c.skill << ": noticed, then, without delay";
        copy->SetActive(false);  // out of the way of the next profile's walker
        Step();
    }
}

}  // namespace

namespace {

// The mine is read only around the camera's view: each cell whose centre lies within the view
// widened by half a cell shows as the game draws it, from the left column to the right one and the
// top row to the bottom one the view reaches, and every cell beyond stays hidden.
TEST_F(SituationReaderTest, TheMineIsReadOverTheWholeViewAndNowhereElse) {
    using app::autoplay::KnownGrid;
    SituationReader reader(engine, 0.0);
    const std::optional<app::autoplay::Situation> s = reader.Read();
    ASSERT_TRUE(s);
    const Map::MapGenerator& map = *Map::MapGenerator::Instance;
    const cv::RectF view = cv::Camera::Main()->ViewRect();
    const cv::RectF near{view.x - 0.5f, view.y - 0.5f, view.w + 1.0f, view.h + 1.0f};
    int inView = 0;
    for (int x = 0; x < KnownGrid::Columns; ++x)
        for (int y = 0; y < KnownGrid::Rows; ++y) {
            const KnownGrid::Seen seen = s->grid.At({x, y}).seen;
            if (!near.Contains(s->grid.Centre({x, y}))) {
                EXPECT_EQ(seen, KnownGrid::Seen::Hidden) << x << "," << y << " is out of view";
                continue;
            }
            ++inView;
            const Map::Block* block = map.BlockAt(x, y).Get();
            const bool drawn = map.IsBorderCoordinates(x, y) || (block && block->spriteRenderer &&
                                                                  block->spriteRenderer->Enabled()) ||
                               (!block && map.ObjectAt(x, y));
            EXPECT_EQ(seen != KnownGrid::Seen::Hidden, drawn) << x << "," << y << " is in view";
        }
    EXPECT_GT(inView, 0) << "the view shows none of the mine";
}

}  // namespace
