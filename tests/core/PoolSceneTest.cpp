/*
 * Covers the reuse of pooled copies and the change of scenes, which meet in the last test: idle
 * copies go away with the scene they were made in. Templates and scenes are registered as builder
 * functions under a name, and Spawn and the load calls look them up. Counters in Lives tell a copy
 * that was woken up again from one that was built anew.
 */
#include "support/EngineTest.h"

namespace cv {
namespace {

using test::EngineTest;

class Lives : public Behaviour {
public:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    int awakes = 0;
    int enables = 0;
};

class PoolTest : public EngineTest {
protected:
    // The builder adds a single Lives, so its awakes tell how often a copy was built and its
    // enables how often it was switched on.
    PoolTest() {
        engine.Templates().Register("Coin", [](Engine& e) -> SceneObject& {
            SceneObject& o = e.CreateObject("Coin");
            o.AddComponent<Lives>();
            return o;
        });
    }
};

TEST_F(PoolTest, ReusedCopyIsReactivatedNotRebuilt) {
    SceneObject* a = engine.Pool().Spawn("Coin", {1, 2});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetTransform().Position(), (Vec2{1, 2}));
    engine.Pool().Despawn(*a);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(engine.Pool().IdleCount("Coin"), 1u);
    // Takes the idle copy before building another, and moves it to the new position.
    SceneObject* b = engine.Pool().Spawn("Coin", {5, 5});
    EXPECT_EQ(a, b);
    EXPECT_EQ(b->GetComponent<Lives>()->awakes, 1) << "one-time work runs once";
    EXPECT_EQ(b->GetComponent<Lives>()->enables, 2);
    // The only copy is in use again, so this call has to build a second one.
    SceneObject* c = engine.Pool().Spawn("Coin", {0, 0});
    EXPECT_NE(c, b) << "the pool grows on demand";
}

TEST_F(PoolTest, DelayedDespawnMissesACopyThatWasRespawned) {
    SceneObject* a = engine.Pool().Spawn("Coin", {});
    engine.Pool().Despawn(*a, 0.5f);
    StepSeconds(0.3f);
    EXPECT_TRUE(a->ActiveSelf());
    engine.Pool().Despawn(*a);
    SceneObject* again = engine.Pool().Spawn("Coin", {});
    // If the pool returned another copy, the old timer would have nothing to hit and the checks
    // below would prove nothing.
    ASSERT_EQ(again, a);
    // The first timer was due at 0.5 s and the clock now reaches 0.8 s, so it has run out without
    // touching the respawned copy.
    StepSeconds(0.5f);
    EXPECT_TRUE(a->ActiveSelf()) << "the old timer belonged to an earlier life";
    // A timer set in the current life still works.
    engine.Pool().Despawn(*a, 0.2f);
    StepSeconds(0.25f);
    EXPECT_FALSE(a->ActiveSelf());
}

TEST_F(PoolTest, UnknownTemplateIsAnErrorNotACrash) {
    // Spawn gives null for a name that was never registered, so callers have to check the result.
    EXPECT_EQ(engine.Pool().Spawn("Nope", {}), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PoolTest, SceneLoadHappensAtFrameEndAndKeepsKeptObjects) {
    int builds = 0;
    engine.Scenes().Register("Menu", [&](Engine& e) {
        ++builds;
        e.CreateObject("menu thing");
    });
    engine.Scenes().Register("Game", [&](Engine& e) { e.CreateObject("game thing"); });
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    // Created after Menu was loaded, so it would go with that scene if it were not kept.
    SceneObject& keeper = engine.CreateObject("keeper");
    SceneObject& child = engine.CreateObject("child", &keeper);
    // The call is made on the child, yet the handle to the root is what must survive the load.
    child.KeepAcrossLoads();  // keeps its root
    Ref<SceneObject> keeperRef = &keeper;
    Ref<SceneObject> menuThing = engine.FindByName("menu thing");
    // True means that the request was accepted; the switch itself waits for Step.
    ASSERT_TRUE(engine.LoadScene("Game"));
    EXPECT_TRUE(menuThing) << "nothing changes before the end of the frame";
    Step();
    EXPECT_EQ(engine.ActiveSceneName(), "Game");
    EXPECT_FALSE(menuThing);
    EXPECT_TRUE(keeperRef);
    EXPECT_NE(engine.FindByName("game thing"), nullptr);
    // An unregistered name is turned down at once with false.
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
    EXPECT_EQ(builds, 1);
}

TEST_F(PoolTest, PooledCopiesDieWithTheirScene) {
    engine.Scenes().Register("Game", [](Engine&) {});
    SceneObject* a = engine.Pool().Spawn("Coin", {});
    engine.Pool().Despawn(*a);
    // The old copy is destroyed with its scene, so its pointer must not be used from here on. The
    // template stays registered, and the next Spawn builds a new copy.
    engine.LoadSceneNow("Game");
    EXPECT_EQ(engine.Pool().IdleCount("Coin"), 0u);
    EXPECT_NE(engine.Pool().Spawn("Coin", {}), nullptr);
}

}  // namespace
}  // namespace cv
