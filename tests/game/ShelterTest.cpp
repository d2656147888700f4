/*
 * Exercises the shelter's hit points end to end: damage, repairs paid in sapphires, the fall, and
 * the signs of each on screen, camera and gamepad. The fixture wires a shelter to plain scene
 * objects. Table-driven tests rebuild that scene for each case, apply a list of steps, then
 * compare the shelter and its displays with the row. Timing tests advance the engine frame by
 * frame and watch the outline's alpha or the camera's offset. Stored settings must be written
 * before the scene is started.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Camera/CameraShake.h"
#include "DataBase/DB.h"
#include "DataBase/GameData.h"
#include "FadeAnimation.h"
#include "ResourcesManager.h"
#include "Shelter.h"
#include "core/SceneObject.h"
#include "support/GameTest.h"
#include "ui/Haptics.h"
#include "ui/HapticsRecorder.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {

/// A step of a test: a change of hit points, or a press of the repair control.
constexpr int Repair = 0;
// The alpha the outline loses per frame while fading, so a fade from full takes about ten frames.
constexpr float OutlineStep = 0.1f;

/// The shelter with its bar, number, overlays, outline and camera shake, the wallet it repairs
/// from, and the store with the landing choices.
class ShelterTest : public cv::test::GameTest {
protected:
    /// Builds the scene and runs its first frame, where the landing upgrade is read.
    void Build(int chosenUpgrade = -1, float designerDefaultHp = 100.0f) {
        landing.chosenUpgrade = chosenUpgrade;
        // Stays open until Build returns, so the whole scene is created and wired inside it.
        cv::BuildScope scope(engine);
        engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&landing);
        wallet = &engine.CreateObject("wallet").AddComponent<ResourcesManager>();
        wallet->goldCountText = &engine.CreateObject("goldText").AddComponent<cv::Text>();
        wallet->raspberylCountText = &engine.CreateObject("raspberylText").AddComponent<cv::Text>();
        wallet->sapphireCountText = &engine.CreateObject("sapphireText").AddComponent<cv::Text>();
        wallet->gold = &engine.CreateObject("gold");
        wallet->raspberyl = &engine.CreateObject("raspberyl");
        wallet->sapphire = &engine.CreateObject("sapphire");

        shelter = &engine.CreateObject("Shelter").AddComponent<Shelter>();
        shelter->defaultHp = designerDefaultHp;
        shelter->gameOverPanel = &engine.CreateObject("gameOver");
        // The panel and the broken glass begin hidden, so a test that finds them active knows the
        // shelter showed them.
        shelter->gameOverPanel->SetActive(false);
        shelter->brokenGlass = &engine.CreateObject("brokenGlass");
        shelter->brokenGlass->SetActive(false);
        cv::SceneObject& outline = engine.CreateObject("damageOutline");
        outline.AddComponent<cv::Image>();
        FadeAnimation& fade = outline.AddComponent<FadeAnimation>();
        // Fading by frame with a known step lets the tests count frames and compare alphas
        // exactly.
        fade.isFadeAnimByFrame = true;
        fade.fadingStep = OutlineStep;
        outline.SetActive(false);
        shelter->damageOutline = fade;
        shelter->hpBar = &engine.CreateObject("hpBar").AddComponent<cv::Image>();
        shelter->hpText = &engine.CreateObject("hpText").AddComponent<cv::Text>();
        camera = &engine.CreateObject("camera");
        shelter->cameraShake = &camera->AddComponent<CameraShake>();
    }
    /// Builds a fresh scene (the previous one's objects gone) and runs its first frame.
    void Start(int chosenUpgrade = -1, float designerDefaultHp = 100.0f) {
        // The list can still hold objects that are no longer alive, hence the check. The fixture's
        // pointers refer to the old scene until Build sets them again, so a test must not keep its
        // own across a Start.
        for (const auto& o : engine.Objects())
            if (o->IsAlive()) engine.Destroy(*o);
        Step();
        Build(chosenUpgrade, designerDefaultHp);
        Step();
    }
    // Plays the steps in order with no frame between them. Zero is taken by Repair, so a change of
    // zero points cannot be written as a step.
    void Run(const std::vector<int>& steps) {
        for (int value : steps) {
            if (value == Repair)
                shelter->RepairShelter();
            else
                shelter->ChangeHpValue(value);
        }
    }
    // The number and the bar are given separately because they part outside the range: at -5 the
    // text keeps its sign while the bar stays at 0. The game over panel and IsFallen share one
    // flag, as they must agree.
    void ExpectShown(float hp, const std::string& text, float fill, bool glass, bool gameOver) const {
        EXPECT_EQ(shelter->Hp(), hp);
        EXPECT_EQ(shelter->hpText->GetText(), text);
        EXPECT_FLOAT_EQ(shelter->hpBar->FillAmount(), fill);
        EXPECT_EQ(shelter->brokenGlass->ActiveSelf(), glass);
        EXPECT_EQ(shelter->gameOverPanel->ActiveSelf(), gameOver);
        EXPECT_EQ(shelter->IsFallen(), gameOver);
    }
    const cv::SceneObject& Outline() const { return shelter->damageOutline->Owner(); }
    float OutlineAlpha() const { return Outline().GetComponent<cv::Image>()->Alpha(); }

    // One copy serves the whole test: the database component is given its address, and each Build
    // overwrites the chosen upgrade.
    DataBase::GameData landing;
    ResourcesManager* wallet = nullptr;
    Shelter* shelter = nullptr;
    cv::SceneObject* camera = nullptr;
};

TEST_F(ShelterTest, InstanceIsSetAtCreation) {
    // No frame is run here, so the instance has to be set by the time Build returns.
    Build();
    EXPECT_EQ(Shelter::Instance.Get(), shelter);
}

TEST_F(ShelterTest, StartsFullAtItsMaximumWithTheSturdyUpgradeAdded) {
    struct Case {
        int upgrade;
        float designerHp;
        float hp;
        const char* text;
    };
    // Only upgrade 1 adds hit points: 100 + 30 = 130. The 62.5 row shows that a fraction survives
    // in the text and that another upgrade adds nothing.
    for (const Case& c : {Case{-1, 100.0f, 100.0f, "100"}, Case{0, 100.0f, 100.0f, "100"}, Case{1, 100.0f, 130.0f, "130"},
                          Case{2, 62.5f, 62.5f, "62.5"}}) {
        SCOPED_TRACE(c.upgrade);
        Start(c.upgrade, c.designerHp);
        EXPECT_EQ(shelter->defaultHp, c.hp);
        ExpectShown(c.hp, c.text, 1.0f, false, false);
    }
}

TEST_F(ShelterTest, ChangesShowTheNumberTheBarTheBrokenGlassAndTheFall) {
    struct Case {
        const char* name;
        std::vector<int> steps;
        float hp;
        const char* text;
        float fill;
        bool glass;
        bool gameOver;
    };
    // Of 100 points, losing 75 leaves 0.25 of the bar and breaks the glass, so the limit itself
    // counts; 26 left does not. Hits of 90 and 15 go 100, 10, -5, and the steps after that leave
    // -5 standing.
    const Case cases[] = {
        {"a quarter left breaks the glass", {-75}, 25.0f, "25", 0.25f, true, false},
        {"just above a quarter", {-74}, 26.0f, "26", 0.26f, false, false},
        {"exactly nothing left", {-100}, 0.0f, "0", 0.0f, true, true},
        {"below zero, shown with its sign", {-90, -15}, -5.0f, "-5", 0.0f, true, true},
        {"fallen for good: later hits and repairs change nothing", {-90, -15, -30, Repair, 50}, -5.0f, "-5", 0.0f, true, true},
        {"no clamp at the maximum", {20}, 120.0f, "120", 1.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // With sapphires in hand, the repair in the fallen row can be refused only because of the
        // fall.
        wallet->ChangeSapphireValue(3);
        Run(c.steps);
        ExpectShown(c.hp, c.text, c.fill, c.glass, c.gameOver);
    }
}

TEST_F(ShelterTest, ASapphireBuysFortyHitPointsUpToTheMaximum) {
    struct Case {
        const char* name;
        int damage;
        float shopBonus;  // added to the maximum after the start, as an improvement does
        int sapphires;
        float hp;
        int sapphiresLeft;
        const char* text;
    };
    // A repair gives 40 points but stops at the maximum, and costs one sapphire either way: 90
    // goes to 100, 40 goes to 80. A refused repair costs nothing.
    const Case cases[] = {
        {"capped at the maximum", 10, 0.0f, 3, 100.0f, 2, "100"},
        {"forty below the maximum", 60, 0.0f, 1, 80.0f, 0, "80"},
        {"refused at full hit points", 0, 0.0f, 3, 100.0f, 3, "100"},
        {"refused without a sapphire", 50, 0.0f, 0, 50.0f, 0, "50"},
        {"a raised maximum can be repaired up to", 0, 20.0f, 3, 120.0f, 2, "120"},
        {"refused once fallen, keeping the sapphire", 120, 0.0f, 1, -20.0f, 1, "-20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // Raises the maximum alone; the hit points stay at 100. A repair then reaches 120, not
        // 140.
        shelter->defaultHp += c.shopBonus;
        if (c.damage) shelter->ChangeHpValue(-c.damage);
        if (c.sapphires) wallet->ChangeSapphireValue(c.sapphires);
        shelter->RepairShelter();
        EXPECT_EQ(shelter->Hp(), c.hp);
        EXPECT_EQ(shelter->hpText->GetText(), c.text);
        EXPECT_EQ(wallet->SapphireCount(), c.sapphiresLeft);
    }
}

TEST_F(ShelterTest, ChangesWithinAQuarterSecondFlashTheOutlineOnce) {
    Start();
    shelter->ChangeHpValue(-5);
    EXPECT_TRUE(Outline().ActiveSelf());
    // Holds the alpha before any frame, so entry n is the alpha after n frames.
    std::vector<float> alphas{OutlineAlpha()};
    int frame = 0;
    // The limit of 120 frames ends the loop if the outline never hides; the assertion below then
    // reports it.
    for (; frame < 120 && Outline().ActiveSelf(); ++frame) {
        // Falls well inside the first flash, so it must neither restart the wait nor start a
        // second fade.
        if (frame == 5) shelter->ChangeHpValue(-5);
        Step();
        alphas.push_back(OutlineAlpha());
    }
    ASSERT_FALSE(Outline().ActiveSelf()) << "the outline fades out and hides itself";
    // The search returns the first entry of a falling pair; adding one gives the first lowered
    // alpha.
    const auto firstDrop = std::adjacent_find(alphas.begin(), alphas.end(), std::greater<float>()) + 1;
    // The fade-out begins a quarter of a second (15 frames) after the first change.
    EXPECT_EQ(firstDrop - alphas.begin(), 15);
    // The largest drop is taken because the last one may be smaller than a full step. Two fades at
    // once would show as 0.2.
    float steepest = 0.0f;
    for (auto a = firstDrop; a != alphas.end(); ++a) steepest = std::max(steepest, *(a - 1) - *a);
    EXPECT_NEAR(steepest, OutlineStep, 1e-4f) << "a second fade-out would double the pace";
    shelter->ChangeHpValue(-5);
    EXPECT_TRUE(Outline().ActiveSelf()) << "a change after the flash flashes again";
}

TEST_F(ShelterTest, AChangeWhileTheOutlineFadesOutFlashesItAfresh) {
    Start();
    shelter->ChangeHpValue(-5);
    Step(17);  // a quarter of a second, and two steps into the fade-out
    ASSERT_LT(OutlineAlpha(), 1.0f);
    shelter->ChangeHpValue(-5);
    // One frame short of the fade-out. If the old fade were still running, the alpha would already
    // be below 1.
    Step(14);
    EXPECT_TRUE(Outline().ActiveSelf()) << "the new flash shows for its quarter second";
    EXPECT_FLOAT_EQ(OutlineAlpha(), 1.0f);
    Step(30);
    EXPECT_FALSE(Outline().ActiveSelf()) << "and fades out in its turn";
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ShelterTest, EveryChangeShakesTheCameraButNothingDoesOnceFallen) {
    struct Case {
        const char* name;
        std::vector<int> before;
        int step;
        bool shakes;
    };
    const Case cases[] = {
        {"a hit", {}, -10, true},
        {"a repair", {-10}, Repair, true},
        {"a refused repair", {}, Repair, false},
        {"a hit after the fall", {-100}, -10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // One sapphire is enough for each row, so the refused repair is refused for full hit
        // points, not for want of payment.
        wallet->ChangeSapphireValue(1);
        Run(c.before);
        StepSeconds(1.0f);  // any shake is over
        const cv::Vec2 rest = camera->GetTransform().LocalPosition();
        Run({c.step});
        // Compared without running a frame, so the shake has to move the camera within the call
        // itself.
        EXPECT_EQ(camera->GetTransform().LocalPosition() != rest, c.shakes);
    }
}

struct JoltCase {
    int shake;
    bool rumble;
    float reach;  // the largest offset the shake may reach, in units of its magnitude
};

class ShelterJoltTest : public ShelterTest, public ::testing::WithParamInterface<JoltCase> {};

// The stored shake strength bounds the camera's offset on a hit (none when off), and a hit rumbles
// the gamepad only while rumble is on; a repair rumbles nothing.
TEST_P(ShelterJoltTest, AHitShakesAndRumblesAsThePlayerChose) {
    const JoltCase& c = GetParam();
    store.SetInt("ShakeStrength", c.shake);
    store.SetInt("Rumble", c.rumble ? 1 : 0);
    cv::Haptics::Install(nullptr);
    // Expects a recorder to be the device once null is installed; the cast throws if it is another
    // type. The reference follows the list as it grows, so the later checks count new requests.
    const auto& asked = dynamic_cast<cv::HapticsRecorder&>(cv::Haptics::Device()).Requests();
    Start();
    wallet->ChangeSapphireValue(1);
    const CameraShake& shake = *shelter->cameraShake;
    const cv::Vec2 rest = camera->GetTransform().LocalPosition();

    shelter->ChangeHpValue(-10);
    float farthest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        farthest = std::max(farthest, (camera->GetTransform().LocalPosition() - rest).Length());
    }
    // The bound applies to each axis, so a diagonal offset may be longer by the root of two: at
    // reach 0.35 and magnitude 1, about 0.495. The small margin absorbs rounding.
    EXPECT_LE(farthest, c.reach * shake.magnitude * std::sqrt(2.0f) + 1e-4f);
    EXPECT_EQ(farthest > 0.0f, c.reach > 0.0f) << "moved at all";
    EXPECT_EQ(asked.size(), c.rumble ? 1u : 0u);

    shelter->RepairShelter();
    // Without proof that the repair went through, from 90 to the cap of 100, an unchanged rumble
    // count would mean nothing.
    ASSERT_EQ(shelter->Hp(), 100.0f) << "repaired";
    EXPECT_EQ(asked.size(), c.rumble ? 1u : 0u) << "a repair is no jolt";
}

// Shake off is paired with rumble on, and low shake with rumble off, so neither setting can pass
// by following the other.
INSTANTIATE_TEST_SUITE_P(Choices, ShelterJoltTest,
                         ::testing::Values(JoltCase{DataBase::DB::ShakeOff, true, 0.0f},
                                           JoltCase{DataBase::DB::ShakeLow, false, 0.35f},
                                           JoltCase{DataBase::DB::ShakeFull, true, 1.0f}),
                         [](const auto& info) {
                             // Test names must be unique and free of spaces and punctuation, so
                             // they are joined from the number and a word.
                             return "Shake" + std::to_string(info.param.shake) + (info.param.rumble ? "Rumble" : "Still");
                         });

}  // namespace
