/*
 * Drives FadeAnimation frame by frame on canvas groups, images and texts, and compares alpha,
 * scale and active state with exact frame counts. The fixture builds an element and keeps a
 * pointer to it, which the alpha and scale helpers read, so a test has to build its element first.
 * A fade takes its first step at the moment it starts, before any frame runs, and the expected
 * numbers include that step. Tests let the fade-in finish before they ask for the fade-out.
 */
#include <functional>
#include <optional>
#include <vector>

#include "FadeAnimation.h"
#include "core/Time.h"
#include "support/EngineTest.h"
#include "ui/CanvasGroup.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

enum class Target { CanvasGroup, Image, Text };

const char* NameOf(Target t) {
    switch (t) {
        case Target::CanvasGroup: return "canvas group";
        case Target::Image: return "image";
        case Target::Text: return "text";
    }
    return "";
}

class FadeAnimationTest : public cv::test::EngineTest {
protected:
    /// An active element carrying the target; the fade-in starts as it is created, after tune has set
    /// the designer values.
    FadeAnimation& Element(Target target, bool byFrame, bool withScale = false,
                           const std::function<void(FadeAnimation&)>& tune = {}) {
        // The scope holds the components' start back until it closes on return. Fields set after
        // AddComponent therefore still reach the fade-in, and the caller already sees its first
        // step.
        cv::BuildScope scope(engine);
        cv::SceneObject& o = engine.CreateObject(NameOf(target));
        element = &o;
        switch (target) {
            case Target::CanvasGroup: o.AddComponent<cv::CanvasGroup>(); break;
            case Target::Image: o.AddComponent<cv::Image>().SetColor({0.2f, 0.4f, 0.6f, 1.0f}); break;
            case Target::Text: o.AddComponent<cv::Text>(); break;
        }
        FadeAnimation& fade = o.AddComponent<FadeAnimation>();
        fade.isFadeAnimByFrame = byFrame;
        fade.isWithScale = withScale;
        fade.elementTransform = o;
        if (tune) tune(fade);
        return fade;
    }
    float Alpha(Target target) const {
        switch (target) {
            case Target::CanvasGroup: return element->GetComponent<cv::CanvasGroup>()->Alpha();
            case Target::Image: return element->GetComponent<cv::Image>()->Alpha();
            case Target::Text: return element->GetComponent<cv::Text>()->Alpha();
        }
        return 0.0f;
    }
    void SetAlpha(Target target, float alpha) {
        switch (target) {
            case Target::CanvasGroup: element->GetComponent<cv::CanvasGroup>()->SetAlpha(alpha); break;
            case Target::Image: element->GetComponent<cv::Image>()->SetAlpha(alpha); break;
            case Target::Text: element->GetComponent<cv::Text>()->SetAlpha(alpha); break;
        }
    }
    // There is one ending method per kind of target, so the argument must match what the element
    // carries. The first step is taken inside the call: with steps of 0.25, alpha is 0.75 on
    // return.
    static void EndFade(FadeAnimation& fade, Target target) {
        switch (target) {
            case Target::CanvasGroup: fade.EndFadeAnimCanvasGroup(); break;
            case Target::Image: fade.EndFadeAnimImage(); break;
            case Target::Text: fade.EndFadeAnimText(); break;
        }
    }
    /// Steps until the condition holds; the count includes the step taken when the fade started.
    template <class F>
    int StepsUntil(F done) {
        int steps = 1;
        // The cap turns a fade that never arrives into a wrong count instead of a test that hangs.
        while (!done() && steps < 1000) {
            Step();
            ++steps;
        }
        return steps;
    }
    float ScaleX() const { return element->GetTransform().LocalScale().x; }

    // The element built last. Earlier ones may still be fading in the engine while a loop goes on,
    // but the helpers look only at this one.
    cv::SceneObject* element = nullptr;
};

TEST_F(FadeAnimationTest, FadesTake101StepsEachWayThenTheObjectDeactivates) {
    for (Target target : {Target::CanvasGroup, Target::Image, Target::Text}) {
        for (bool byFrame : {true, false}) {
            SCOPED_TRACE(std::string(NameOf(target)) + (byFrame ? " by frame" : " by time"));
            FadeAnimation& fade = Element(target, byFrame);
            EXPECT_FLOAT_EQ(Alpha(target), 0.01f) << "the first step shows at once";
            // 101 and not 100: adding 0.01f a hundred times in single precision stops just short
            // of 1, so one more step is needed. Counting down from 1 leaves a similar remainder
            // above 0.
            EXPECT_EQ(StepsUntil([&] { return Alpha(target) >= 1.0f; }), 101);
            Step();  // the fade-in sees its end; a fade-out beside a live fade-in would be held up

            // Starts the fade-out at exactly 1, so the count below does not depend on where the
            // fade-in stopped.
            SetAlpha(target, 1.0f);
            EndFade(fade, target);
            EXPECT_EQ(StepsUntil([&] { return Alpha(target) <= 0.0f; }), 101);
            EXPECT_TRUE(element->ActiveSelf());
            Step();
            EXPECT_FALSE(element->ActiveSelf()) << "deactivated once transparent";
            if (target == Target::Image) {
                // The fade has taken alpha to 0, so the comparison puts 1 in its place and tests
                // the colour channels alone.
                const cv::Color c = element->GetComponent<cv::Image>()->GetColor();
                EXPECT_EQ((cv::Color{c.r, c.g, c.b, 1.0f}), (cv::Color{0.2f, 0.4f, 0.6f, 1.0f})) << "colour kept";
            }
        }
    }
}

TEST_F(FadeAnimationTest, ScalingTakes26FramesUpAnd51DownWithoutClamping) {
    FadeAnimation& fade = Element(Target::Text, true, true);
    // Growth runs from 0.5 by 0.02 a frame. Rounding leaves step 25 just below 1, so step 26 still
    // runs and ends at 0.5 + 26 * 0.02 = 1.02.
    EXPECT_EQ(StepsUntil([&] { return ScaleX() >= 1.0f; }), 26);
    EXPECT_NEAR(ScaleX(), 1.02f, 1e-4f);
    Step(100);
    EXPECT_NEAR(ScaleX(), 1.02f, 1e-4f) << "left slightly above full size";

    fade.EndFadeAnimText();
    // The shrink counts down from 1, not from the 1.02 the growth left: 1 - 51 * 0.02 = -0.02.
    EXPECT_EQ(StepsUntil([&] { return ScaleX() <= 0.0f; }), 51);
    EXPECT_NEAR(ScaleX(), -0.02f, 1e-4f);
    // This is 51 + 20 = 71 steps into a fade-out of 101, so the element is still active although
    // its scale has passed zero.
    Step(20);
    EXPECT_TRUE(element->ActiveSelf()) << "the fade-out, not the shrink, ends the animation";
    EXPECT_NEAR(ScaleX(), -0.02f, 1e-4f);
}

TEST_F(FadeAnimationTest, OneCanvasGroupFadeOutAtATimeButTextFadeOutsStack) {
    struct Case {
        Target target;
        float dropPerFrame;
    };
    // A second ending call changes nothing for a canvas group already fading out, which loses 0.01
    // a frame. For a text it starts another fade-out beside the first, and together they take
    // 0.02.
    for (const Case& c : {Case{Target::CanvasGroup, 0.01f}, Case{Target::Text, 0.02f}}) {
        SCOPED_TRACE(NameOf(c.target));
        FadeAnimation& fade = Element(c.target, true);
        Step(110);
        SetAlpha(c.target, 1.0f);
        EndFade(fade, c.target);
        EndFade(fade, c.target);
        // Read after both calls, because a fade-out takes its first step as it starts; only the
        // ten frames below are measured.
        const float before = Alpha(c.target);
        Step(10);
        EXPECT_NEAR(before - Alpha(c.target), 10 * c.dropPerFrame, 1e-4f);
    }
}

TEST_F(FadeAnimationTest, PausedGameHoldsTimedFadesWhileFrameFadesAndScalingGoOn) {
    struct Case {
        bool byFrame;
        float alphaAfterPause;
    };
    // The step at creation gives 0.01 even with time stopped. A timed wait then never ends, while
    // the frame fade adds ten steps: 0.01 + 10 * 0.01 = 0.11.
    for (const Case& c : {Case{false, 0.01f}, Case{true, 0.11f}}) {
        SCOPED_TRACE(c.byFrame ? "by frame" : "by time");
        cv::Time::SetTimeScale(0.0f);
        Element(Target::Image, c.byFrame, true);
        Step(10);
        EXPECT_NEAR(Alpha(Target::Image), c.alphaAfterPause, 1e-4f);
        // One scaling step at creation and ten in frames: 0.5 + 11 * 0.02 = 0.72.
        EXPECT_NEAR(ScaleX(), 0.72f, 1e-4f) << "the scaling counts frames";
        // The time scale is static and outlives the element, so it must be put back for whatever
        // runs next.
        cv::Time::SetTimeScale(1.0f);
    }
}

TEST_F(FadeAnimationTest, ReactivatingMidFadeStartsAgainFromTransparentAndHalfSize) {
    Element(Target::Image, true, true);
    Step(20);
    element->SetActive(false);
    Step(5);
    EXPECT_NEAR(Alpha(Target::Image), 0.21f, 1e-4f) << "deactivation stopped the fade";
    element->SetActive(true);
    // No frame runs before these checks: the restart takes its first step inside SetActive, to
    // 0.01 and to 0.5 + 0.02.
    EXPECT_NEAR(Alpha(Target::Image), 0.01f, 1e-4f);
    EXPECT_NEAR(ScaleX(), 0.52f, 1e-4f);
}

// A panel that holds the element's parent off (the shop over the HUD) must not leave an element on its
// way out on the screen for good: shown again, it fades on from where it stood. Hidden by itself, it
// owes nothing, and its next showing fades in afresh.
TEST_F(FadeAnimationTest, AFadeOutStoppedByAHiddenParentGoesOnWhenTheParentShows) {
    for (Target target : {Target::CanvasGroup, Target::Image, Target::Text}) {
        SCOPED_TRACE(NameOf(target));
        FadeAnimation& fade = Element(target, true);
        cv::SceneObject& parent = engine.CreateObject("parent");
        element->SetParent(&parent);
        Step(110);  // the fade-in reaches its end
        EndFade(fade, target);
        // The ending call and 29 frames make 30 steps: 1 - 30 * 0.01 = 0.70.
        Step(29);
        parent.SetActive(false);
        Step(10);
        parent.SetActive(true);
        EXPECT_NEAR(Alpha(target), 0.70f, 1e-4f) << "on from where it stood, not from transparent";
        // Of the 101 steps 71 remain, and one more frame deactivates the element.
        Step(72);
        EXPECT_FALSE(element->ActiveSelf()) << "the fade-out reached its end";

        element->SetActive(true);
        Step(110);
        EndFade(fade, target);
        Step(29);
        element->SetActive(false);
        element->SetActive(true);
        EXPECT_NEAR(Alpha(target), 0.01f, 1e-4f) << "hidden by itself, it shows afresh";
        Step(110);
        EXPECT_TRUE(element->ActiveSelf());
        engine.Destroy(parent);
        Step();
    }
}

struct SubTimeCase {
    float fadingSubTime;
    // A wait is rounded up to whole frames and the excess is not carried over: 0.04 s is 2.4
    // frames, so a step comes every third frame.
    int framesPerStep;  // at 60 frames a second
};

void PrintTo(const SubTimeCase& c, std::ostream* os) { *os << "fadingSubTime " << c.fadingSubTime; }

class FadeSubTimeTest : public FadeAnimationTest, public ::testing::WithParamInterface<SubTimeCase> {};

TEST_P(FadeSubTimeTest, TimedFadesStepEveryFadingSubTimeSeconds) {
    const int n = GetParam().framesPerStep;
    for (Target target : {Target::CanvasGroup, Target::Image, Target::Text}) {
        SCOPED_TRACE(NameOf(target));
        // Quarter steps are exact in binary: four of them each way.
        FadeAnimation& fade = Element(target, false, false, [&](FadeAnimation& f) {
            f.fadingSubTime = GetParam().fadingSubTime;
            f.fadingStep = 0.25f;
        });
        EXPECT_EQ(Alpha(target), 0.25f);
        Step(n - 1);
        EXPECT_EQ(Alpha(target), 0.25f) << "fade-in";
        Step();
        EXPECT_EQ(Alpha(target), 0.5f) << "fade-in";
        Step(2 * n);
        EXPECT_EQ(Alpha(target), 1.0f) << "fade-in";
        Step(n);  // the fade-in sees its end

        EndFade(fade, target);
        EXPECT_EQ(Alpha(target), 0.75f);
        // With n = 3, frames 3 and 6 bring 0.5 and 0.25 and frame 9 brings 0, so 8 frames stop
        // just before the last step.
        Step(3 * n - 1);
        EXPECT_EQ(Alpha(target), 0.25f) << "fade-out";
        Step();
        EXPECT_EQ(Alpha(target), 0.0f) << "fade-out";
        Step(n - 1);
        EXPECT_TRUE(element->ActiveSelf()) << "the last wait is a step long as well";
        Step();
        EXPECT_FALSE(element->ActiveSelf());
    }
}

// The frame count names each case because GoogleTest allows no decimal point in a test name; the
// counts must therefore differ.
INSTANTIATE_TEST_SUITE_P(SubTimes, FadeSubTimeTest,
                         ::testing::Values(SubTimeCase{0.01f, 1}, SubTimeCase{0.04f, 3}, SubTimeCase{0.09f, 6}),
                         [](const auto& info) { return "Every" + std::to_string(info.param.framesPerStep) + "Frames"; });

struct PriorityCase {
    const char* name;
    std::vector<Target> targets;  // the components on the element, in the order they are added
    std::optional<Target> fading;
};

void PrintTo(const PriorityCase& c, std::ostream* os) { *os << c.name; }

class FadePriorityTest : public FadeAnimationTest, public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(FadePriorityTest, OnlyTheFirstTargetInCanvasGroupImageTextOrderFades) {
    const std::vector<Target>& targets = GetParam().targets;
    {
        cv::BuildScope scope(engine);
        element = &engine.CreateObject(GetParam().name);
        for (Target target : targets) {
            switch (target) {
                case Target::CanvasGroup: element->AddComponent<cv::CanvasGroup>(); break;
                case Target::Image: element->AddComponent<cv::Image>(); break;
                case Target::Text: element->AddComponent<cv::Text>(); break;
            }
        }
        element->AddComponent<FadeAnimation>();
    }
    Step(5);
    for (Target target : targets) {
        SCOPED_TRACE(NameOf(target));
        // One step at the start and five in frames make 0.06; a target that is passed over keeps
        // its full alpha.
        EXPECT_NEAR(Alpha(target), target == GetParam().fading ? 0.06f : 1.0f, 1e-4f);
    }
    // Counts routines in the whole engine, so a second fade started for a lower target would show
    // here. With no target, this and the error check are the whole test.
    EXPECT_EQ(engine.Routines().RunningCount(), GetParam().fading ? 1u : 0u);
    EXPECT_TRUE(errors.empty());
}

// In each case with several targets the winner is attached last, so the order of attachment cannot
// explain the result.
INSTANTIATE_TEST_SUITE_P(
    Targets, FadePriorityTest,
    ::testing::Values(PriorityCase{"CanvasGroupOverText", {Target::Text, Target::CanvasGroup}, Target::CanvasGroup},
                      PriorityCase{"CanvasGroupOverImage", {Target::Image, Target::CanvasGroup}, Target::CanvasGroup},
                      PriorityCase{"ImageOverText", {Target::Text, Target::Image}, Target::Image},
                      PriorityCase{"AllThree", {Target::Text, Target::Image, Target::CanvasGroup}, Target::CanvasGroup},
                      PriorityCase{"NoTarget", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
