/*
 * Runs an Animator inside the test engine and watches the picture it puts on the SpriteRenderer of
 * the same object. Engine steps advance the frames and evaluate the transitions, while Play and
 * deactivation change the state at once. The tests therefore step once to start, act, and step
 * again where a transition is expected.
 */
#include "render/Animator.h"

#include "render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace cv {
namespace {

/// A walker: "idle" loops two frames at 4 per second; "walk" while the bool "moving" is on;
/// "attack" plays its two frames once.
class AnimatorTest : public test::EngineTest {
protected:
    // The final false makes "attack" play once; the other states loop. No transition leaves
    // "attack", so it ends only through Play or a reset.
    AnimatorTest() {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("idle", {"idle_1", "idle_2"}, 4.0f)
            .AddState("walk", {"walk_1", "walk_2", "walk_3"}, 4.0f)
            .AddState("attack", {"attack_1", "attack_2"}, 4.0f, false)
            .AddBool("moving")
            .AddTransition("idle", "walk", "moving", true)
            .AddTransition("walk", "idle", "moving", false);
        SceneObject& o = engine.CreateObject("walker");
        sprite = &o.AddComponent<SpriteRenderer>();
        animator = &o.AddComponent<Animator>(controller);
    }
    /// Steps a quarter second: one frame of the animation.
    void NextAnimationFrame() { StepSeconds(0.25f); }

    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, LoopingStateCyclesItsFrames) {
    Step();
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(sprite->Picture(), "idle_1");
    NextAnimationFrame();
    EXPECT_EQ(sprite->Picture(), "idle_2");
    NextAnimationFrame();
    EXPECT_EQ(sprite->Picture(), "idle_1");
}

// SetBool only stores the value; the state changes in the next Step. Two animation frames then
// lead from "walk_1" to "walk_3".
TEST_F(AnimatorTest, BoolParameterDrivesTransitionsBothWays) {
    Step();
    animator->SetBool("moving", true);
    EXPECT_TRUE(animator->GetBool("moving"));
    Step();
    EXPECT_EQ(animator->CurrentState(), "walk");
    EXPECT_EQ(sprite->Picture(), "walk_1") << "a new state starts at its first frame";
    NextAnimationFrame();
    NextAnimationFrame();
    EXPECT_EQ(sprite->Picture(), "walk_3");
    animator->SetBool("moving", false);
    Step();
    EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(AnimatorTest, OnceStateHoldsItsLastFrame) {
    Step();
    animator->Play("attack");
    EXPECT_EQ(sprite->Picture(), "attack_1");
    // Four frames tell holding from looping: a two-frame loop would be back at "attack_1" by now.
    for (int i = 0; i < 4; ++i) NextAnimationFrame();
    EXPECT_EQ(sprite->Picture(), "attack_2");
    EXPECT_TRUE(animator->StateFinished());
}

// A pooled copy that went back to the pool mid-attack comes out again walking.
TEST_F(AnimatorTest, DeactivatingTheObjectReturnsToTheStartingStateAndKeepsTheBools) {
    Step();
    animator->SetBool("moving", true);
    animator->Play("attack");
    NextAnimationFrame();
    SceneObject& walker = animator->Owner();
    // The reset shows without a Step. As "moving" is kept, the next Step takes the transition from
    // "idle" to "walk".
    walker.SetActive(false);
    walker.SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(sprite->Picture(), "idle_1");
    EXPECT_TRUE(animator->GetBool("moving"));
    Step();
    EXPECT_EQ(animator->CurrentState(), "walk");
}

// Each unknown name adds one error, two in all, and the current state stays as it was.
TEST_F(AnimatorTest, UnknownNamesAreReportedAndIgnored) {
    Step();
    animator->Play("fly");
    animator->SetBool("flying", true);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
}  // namespace cv
