/*
 * Drives a turret's gun, magazine and wallet through firing, reloading, refilling, upgrading and
 * turning, and checks the outcome of each. A shared fixture builds a fresh turret for each test
 * and runs one frame; the tests then call the gun directly and advance time in 0.02 s frames. A
 * shot that fires lowers the magazine's count and leaves a bullet object in the engine, so
 * counting bullets by name tells it from a refused one. A shot needs the previous reload to be
 * over, which is why tests that fire repeatedly step frames between presses. The parameterised
 * fixtures build on the shared one and add their case data.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CombatTestScene.h"
#include "GunSystem/BulletCountSystem.h"
#include "GunSystem/Gun.h"
#include "ResourcesManager.h"
#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "core/Time.h"
#include "physics/BoxCollider2D.h"
#include "physics/RigidBody2D.h"
#include "render/Animator.h"
#include "render/AnimatorController.h"
#include "render/SpriteRenderer.h"
#include "ui/Text.h"

namespace {

using cv::SceneObject;
using cv::Vec2;
using GunSystem::BulletCountSystem;
using GunSystem::Gun;

// 26 frames make 0.52 s; 25 would land exactly on 0.5 s, where rounding could decide whether the
// reload is over.
constexpr int ReloadFrames = 26;  // a little over the default 0.5 s at 0.02 s a frame
constexpr int MagazineSize = 20;

/// The turret as the shelter carries it: a barrel 2 units long on a kinematic body, turning about
/// the origin, its muzzle at the barrel's end, two limit markers at ±40 degrees, the magazine with
/// its text and refill buttons, and a wallet.
class GunTest : public cv::test::CombatTestScene {
protected:
    // Positive angles are to the left (counterclockwise), so the left marker takes this value and
    // the right one its negative.
    static constexpr float MarkerDegrees = 40.0f;

    GunTest() {
        // The template makes a bare named object with nothing to move or remove it, so fired
        // bullets stay where the gun put them and can be counted later.
        engine.Templates().Register("bullet", [](cv::Engine& e) -> SceneObject& { return e.CreateObject("bullet"); });
        {
            // Components made inside the scope wake when it closes, so the references assigned
            // below are in place before the gun and magazine first use them.
            cv::BuildScope scope(engine);
            BuildWallet();
            SceneObject& turret = engine.CreateObject("Turret");
            auto& body = turret.AddComponent<cv::RigidBody2D>();
            body.SetBodyType(cv::RigidBodyType2D::Kinematic);
            auto& barrel = turret.AddComponent<cv::BoxCollider2D>();
            barrel.SetSize({2.0f, 0.2f});
            // Half the length as offset puts the box from x = 0 to x = 2, so the barrel swings
            // about its rear end and not its middle.
            barrel.SetOffset({1.0f, 0.0f});
            sprite = &turret.AddComponent<cv::SpriteRenderer>();
            auto controller = std::make_shared<cv::AnimatorController>();
            // Both states show the same picture; the tests read the state's name, not the sprite.
            controller->AddState("Idle", {"sprites/turret.svg"}).AddState("Recoil", {"sprites/turret.svg"});
            animator = &turret.AddComponent<cv::Animator>(controller);
            shotSound = &turret.AddComponent<cv::AudioSource>();
            // 4410 mono samples at 44100 Hz last 0.1 s; the sound is checked right after the shot,
            // before any frame could end it.
            shotSound->SetClip(cv::AudioClip::FromFloat("shot", std::vector<float>(4410, 0.2f), 1, 44100));
            magazine = &turret.AddComponent<BulletCountSystem>();
            magazine->bulletCountText = &engine.CreateObject("BulletCountText").AddComponent<cv::Text>();
            magazine->goldRefreshButton = Hidden("GoldRefreshButton");
            magazine->raspberylRefreshButton = Hidden("RaspberylRefreshButton");
            gun = &turret.AddComponent<Gun>();
            gun->bullet = "bullet";
            muzzle = &engine.CreateObject("ShootPoint", &turret);
            muzzle->GetTransform().SetLocalPosition({2.0f, 0.0f});
            gun->shootPoint = muzzle;
            gun->leftLimit = &Marker("LeftLimit", MarkerDegrees);
            gun->rightLimit = &Marker("RightLimit", -MarkerDegrees);
        }
        // Runs the first frame after the scope has closed, so tests start from a turret that is
        // awake and has been through one step.
        Steps(1);
    }

    // Called inside the constructor's build scope, so the texts and icons are linked before the
    // wallet wakes.
    void BuildWallet() {
        wallet = &engine.CreateObject("Wallet").AddComponent<ResourcesManager>();
        wallet->goldCountText = &engine.CreateObject("GoldText").AddComponent<cv::Text>();
        wallet->raspberylCountText = &engine.CreateObject("RaspberylText").AddComponent<cv::Text>();
        wallet->sapphireCountText = &engine.CreateObject("SapphireText").AddComponent<cv::Text>();
        wallet->gold = &engine.CreateObject("GoldIcon");
        wallet->raspberyl = &engine.CreateObject("RaspberylIcon");
        wallet->sapphire = &engine.CreateObject("SapphireIcon");
    }
    // Starts the button inactive, so finding it active later means the magazine has shown it.
    SceneObject* Hidden(const char* name) {
        SceneObject& o = engine.CreateObject(name);
        o.SetActive(false);
        return &o;
    }
    /// A small trigger box near the barrel's end at the angle.
    SceneObject& Marker(const char* name, float degrees) {
        SceneObject& o = engine.CreateObject(name);
        // Rotates the position but not the box, which stays axis-aligned. At 40 degrees the centre
        // is near (1.38, 1.16), and the box's lower right corner near (1.58, 0.96) lies at about
        // 31 degrees. With the barrel's half thickness of 0.1, contact begins at about 28 degrees,
        // well before the barrel points at the marker.
        o.GetTransform().SetPosition(cv::Quat::FromDegrees(degrees).Rotate({1.8f, 0.0f}));
        auto& box = o.AddComponent<cv::BoxCollider2D>();
        box.SetSize({0.4f, 0.4f});
        // A trigger reports the overlap without a collision response, so stopping the barrel is
        // left to the gun.
        box.SetTrigger(true);
        return o;
    }

    float Degrees() const { return gun->GetTransform().Rotation().Degrees(); }
    std::string MagazineText() const { return magazine->bulletCountText->GetText(); }
    // Reads both buttons but returns the gold one's state; the expectation inside makes a test
    // fail if the two ever differ.
    bool RefillButtonsShown() const {
        const bool gold = magazine->goldRefreshButton->ActiveSelf();
        EXPECT_EQ(gold, magazine->raspberylRefreshButton->ActiveSelf()) << "the refill buttons go together";
        return gold;
    }
    // Leaves the gun ready for another press, provided the reload is no longer than the default
    // 0.5 s.
    void ShootAndReload() {
        gun->Shoot();
        Steps(ReloadFrames);
    }
    // Expects a full magazine. The last wait matters too: a shot refused afterwards is refused for
    // lack of bullets, not because of a reload.
    void EmptyTheMagazine() {
        for (int shot = 0; shot < MagazineSize; ++shot) ShootAndReload();
    }

    // These pointers own nothing; the constructor points them at components and objects that live
    // in the engine.
    Gun* gun = nullptr;
    BulletCountSystem* magazine = nullptr;
    ResourcesManager* wallet = nullptr;
    cv::SpriteRenderer* sprite = nullptr;
    cv::Animator* animator = nullptr;
    cv::AudioSource* shotSound = nullptr;
    SceneObject* muzzle = nullptr;
};

TEST_F(GunTest, TheTwentiethShotEmptiesTheMagazineAndShowsTheRefills) {
    EXPECT_EQ(MagazineText(), "x20");
    // Starts at 1 so that 19 shots are fired and one bullet is left: the refill buttons must still
    // be hidden at this point.
    for (int shot = 1; shot < MagazineSize; ++shot) ShootAndReload();
    EXPECT_EQ(MagazineText(), "x1");
    EXPECT_FALSE(RefillButtonsShown());

    ShootAndReload();
    EXPECT_EQ(magazine->BulletCount(), 0);
    EXPECT_EQ(MagazineText(), "x0");
    EXPECT_TRUE(RefillButtonsShown());
    EXPECT_EQ(ActiveCopies("bullet"), MagazineSize);

    // A twenty-first press on the empty magazine must add no bullet and must not take the count
    // below zero.
    ShootAndReload();
    EXPECT_EQ(ActiveCopies("bullet"), MagazineSize);
    EXPECT_EQ(MagazineText(), "x0");
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

enum class Refill { Gold, Raspberyl };
// The wallet's contents before the refill, the button pressed, and what must be left afterwards. A
// refused refill leaves both amounts as they were.
struct RefillCase {
    const char* name;
    int gold, raspberyl;
    Refill button;
    bool refilled;
    int goldAfter, raspberylAfter;
};

class RefillTest : public GunTest, public ::testing::WithParamInterface<RefillCase> {};

// Empties the magazine first, then fills the wallet and calls the refill directly. With 3 gold and
// 2 raspberyl, the gold button leaves 2 and 2 and the text goes from x0 to x20.
TEST_P(RefillTest, ARefillCostsOneOfItsKindAndRestoresTheWholeMagazine) {
    const RefillCase& c = GetParam();
    EmptyTheMagazine();
    // Changes the amount by the given value; the expected totals rely on the wallet starting at
    // zero.
    wallet->ChangeGoldValue(c.gold);
    wallet->ChangeRaspberylValue(c.raspberyl);

    if (c.button == Refill::Gold) magazine->RefreshBulletCountGold();
    else magazine->RefreshBulletCountRaspberyl();

    EXPECT_EQ(wallet->GoldCount(), c.goldAfter);
    EXPECT_EQ(wallet->RaspberylCount(), c.raspberylAfter);
    EXPECT_EQ(MagazineText(), c.refilled ? "x20" : "x0");
    EXPECT_EQ(RefillButtonsShown(), !c.refilled);
    // Fires after the text has been checked, since a shot would change the count. A refilled
    // magazine brings the copies to 21; an empty one leaves them at 20.
    gun->Shoot();
    EXPECT_EQ(ActiveCopies("bullet"), MagazineSize + (c.refilled ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Wallets, RefillTest,
    ::testing::Values(RefillCase{"NoGold", 0, 0, Refill::Gold, false, 0, 0},
                      RefillCase{"OneGold", 1, 0, Refill::Gold, true, 0, 0},
                      RefillCase{"RaspberylDoesNotPayForGold", 0, 1, Refill::Gold, false, 0, 1},
                      RefillCase{"OneRaspberyl", 0, 1, Refill::Raspberyl, true, 0, 0},
                      RefillCase{"GoldDoesNotPayForRaspberyl", 2, 0, Refill::Raspberyl, false, 2, 0},
                      RefillCase{"OnlyOneGoldOfMany", 3, 2, Refill::Gold, true, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Each improvement takes 0.1 s off the reload, so six of them bring the default 0.5 s to -0.1 s.
struct ReloadCase {
    int reloadImprovements;
    int framesBetweenPresses;  // 0.02 s each
    bool secondShotFires;
};

class ReloadTest : public GunTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadTest, FireWorksAgainOnlyOnceTheReloadIsOver) {
    const ReloadCase& c = GetParam();
    for (int i = 0; i < c.reloadImprovements; ++i) gun->IncreaseReloadingSpeed();
    gun->Shoot();
    EXPECT_EQ(animator->CurrentState(), "Recoil");
    // May be zero frames: even with the reload time below zero, a second press in the same frame
    // must not fire.
    Steps(c.framesBetweenPresses);
    EXPECT_EQ(animator->CurrentState(), c.secondShotFires ? "Idle" : "Recoil");

    gun->Shoot();
    EXPECT_EQ(ActiveCopies("bullet"), c.secondShotFires ? 2 : 1);
    EXPECT_EQ(magazine->BulletCount(), c.secondShotFires ? 18 : 19);
}

// Reload times 0.5, 0.4 and -0.1 s; one at or below zero lasts one frame.
INSTANTIATE_TEST_SUITE_P(Timings, ReloadTest,
                         ::testing::Values(ReloadCase{0, 15, false}, ReloadCase{0, 24, false}, ReloadCase{0, 26, true},
                                           ReloadCase{1, 15, false}, ReloadCase{1, 21, true}, ReloadCase{6, 0, false},
                                           ReloadCase{6, 1, true}));

TEST_F(GunTest, APauseHoldsTheReload) {
    gun->Shoot();
    cv::Time::SetTimeScale(0.0f);
    // 60 frames would be 1.2 s at normal speed, more than twice the reload, so a reload that
    // ignored the time scale would be over by now.
    Steps(60);
    gun->Shoot();
    EXPECT_EQ(ActiveCopies("bullet"), 1);
    // The scale is global, not the fixture's, and the frames below need it back at 1 for the
    // reload to run on.
    cv::Time::SetTimeScale(1.0f);
    Steps(ReloadFrames);
    gun->Shoot();
    EXPECT_EQ(ActiveCopies("bullet"), 2);
}

// The graphics quality and sound setting before the shot, and whether the muzzle light and fire
// effect must follow; quality 0 is the one that leaves them out.
struct ShotCase {
    const char* name;
    int quality;
    bool soundEffects;
    bool muzzleFire;
};

class ShotTest : public GunTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(ShotTest, EveryShotLeavesTheMuzzleAlongTheBarrelWithFireOnlyAtARichQuality) {
    const ShotCase& c = GetParam();
    // Set after the turret's first frame, so the shot has to follow the settings as they are when
    // it is fired.
    Store().SetGraphicsQuality(c.quality);
    Store().SetIsSFXOn(c.soundEffects);
    // Five turns of the default 2 degrees point the barrel at 10 degrees, well short of the left
    // marker.
    for (int i = 0; i < 5; ++i) gun->MoveLeft();

    gun->Shoot();

    EXPECT_EQ(muzzleLight->ActiveSelf(), c.muzzleFire);
    EXPECT_EQ(Effects::Instance->fireEffect->IsPlaying(), c.muzzleFire);
    EXPECT_EQ(shotSound->IsPlaying(), c.soundEffects);
    SceneObject* shot = engine.FindByName("bullet");
    ASSERT_NE(shot, nullptr);
    // The muzzle is 2 units from the pivot, so at 10 degrees the bullet must appear near (1.970,
    // 0.347). No frame runs between the shot and this check.
    const Vec2 expected = cv::Quat::FromDegrees(10.0f).Rotate({2.0f, 0.0f});
    EXPECT_NEAR(shot->GetTransform().Position().x, expected.x, 1e-4f);
    EXPECT_NEAR(shot->GetTransform().Position().y, expected.y, 1e-4f);
    EXPECT_NEAR(shot->GetTransform().Rotation().Degrees(), 10.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Settings, ShotTest,
                         ::testing::Values(ShotCase{"LowWithSound", 0, true, false},
                                           ShotCase{"MediumWithSound", 1, true, true},
                                           ShotCase{"HighSilent", 2, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Damage starts at 1 and gains 2 a purchase; a turn starts at 2 degrees and gains 0.5. Four
// purchases give 1 + 8 = 9 and 2 + 2 = 4 degrees.
struct ImprovementCase {
    int purchases;
    int16_t damage;
    float degreesPerTurn;
};

class ImprovementTest : public GunTest, public ::testing::WithParamInterface<ImprovementCase> {};

TEST_P(ImprovementTest, PowerAndTurningSpeedGrowWithEachPurchase) {
    const ImprovementCase& c = GetParam();
    for (int i = 0; i < c.purchases; ++i) {
        gun->IncreaseBulletPower();
        gun->IncreaseRotationSpeed();
    }
    EXPECT_EQ(gun->Damage(), c.damage);
    gun->MoveLeft();
    EXPECT_NEAR(Degrees(), c.degreesPerTurn, 1e-3f);
    gun->MoveRight();
    // The first turn right undoes the turn left, the second goes as far to the other side: with
    // one purchase 2.5, 0, then -2.5.
    gun->MoveRight();
    EXPECT_NEAR(Degrees(), -c.degreesPerTurn, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Purchases, ImprovementTest,
                         ::testing::Values(ImprovementCase{0, 1, 2.0f}, ImprovementCase{1, 3, 2.5f},
                                           ImprovementCase{2, 5, 3.0f}, ImprovementCase{4, 9, 4.0f}));

struct FlipCase {
    float degrees;  // one turn, counterclockwise positive
    bool flipped;
};

class FlipTest : public GunTest, public ::testing::WithParamInterface<FlipCase> {};

// Reaches the angle in a single turn from zero, with no physics step on the way, so the limit
// markers make no contact that could stop it.
TEST_P(FlipTest, TheSpriteTurnsOverPastTheUprightRange) {
    const FlipCase& c = GetParam();
    // The step carries the size alone; the sign of the angle picks the method that turns.
    gun->step = std::abs(c.degrees);
    if (c.degrees >= 0) gun->MoveLeft();
    else gun->MoveRight();
    EXPECT_EQ(sprite->FlipY(), c.flipped) << c.degrees << " degrees";
}

// Upright from just above -73.74 degrees up to 97.18 degrees.
INSTANTIATE_TEST_SUITE_P(Angles, FlipTest,
                         ::testing::Values(FlipCase{1, false}, FlipCase{97, false}, FlipCase{97.5f, true},
                                           FlipCase{150, true}, FlipCase{-73, false}, FlipCase{-74.5f, true},
                                           FlipCase{-120, true}));

struct LimitCase {
    const char* name;
    bool towardLeft;  // the marker is on the left
    float sign;       // of the turn toward the marker
};

// Lets one test body serve both sides by turning "toward" and "away" into left and right.
class LimitTest : public GunTest, public ::testing::WithParamInterface<LimitCase> {
protected:
    /// One turn toward the marker or away from it, then one physics step, so the contacts catch up.
    void TurnAndStep(bool toward) {
        // Equal flags mean left: toward a left marker, or away from a right one. For the right
        // marker, toward gives true against false, so the gun turns right.
        if (toward == GetParam().towardLeft)
            gun->MoveLeft();
        else
            gun->MoveRight();
        Steps(1);
    }
};

TEST_P(LimitTest, TouchingAMarkerBlocksOnlyTheTurnTowardIt) {
    const LimitCase& c = GetParam();
    float last = Degrees();
    int turns = 0;
    // Bounded so that a gun that never stops ends the loop after 80 degrees and fails the range
    // check below instead of hanging.
    for (; turns < 40; ++turns) {
        TurnAndStep(true);
        // An exact comparison is right here: a blocked turn must leave the rotation untouched,
        // while a free one moves it by 2 degrees.
        if (Degrees() == last) break;
        last = Degrees();
    }
    // The barrel reaches the marker before it points at it, and stays there.
    EXPECT_GT(c.sign * last, 20.0f);
    EXPECT_LT(c.sign * last, MarkerDegrees);
    // Repeated pushes must not creep past the stop, even by a rounding error.
    for (int i = 0; i < 5; ++i) TurnAndStep(true);
    EXPECT_EQ(Degrees(), last);

    TurnAndStep(false);
    EXPECT_NEAR(Degrees(), last - c.sign * 2.0f, 1e-3f);
    // Clear of the marker, the turn toward it works again.
    for (int i = 0; i < 10; ++i) TurnAndStep(false);
    // Eleven turns away make 22 degrees. Had the barrel stopped at 30, it would now be at 8, out
    // of the marker's reach, and the next turn toward it must give 10.
    const float clear = Degrees();
    TurnAndStep(true);
    EXPECT_NEAR(Degrees(), clear + c.sign * 2.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Sides, LimitTest,
                         ::testing::Values(LimitCase{"Left", true, 1.0f}, LimitCase{"Right", false, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunTest, TheCountSwellsAndSettlesAfterEachShot) {
    cv::Transform& text = magazine->bulletCountText->Owner().GetTransform();
    // One second lets the pulse of the first frame finish, so the shot's own pulse is measured
    // from the resting scale of 1.3.
    Steps(50);
    EXPECT_NEAR(text.LocalScale().x, 1.3f, 0.006f) << "the first frame's pulse starts from 1";

    gun->Shoot();
    float peak = 0.0f;
    for (int i = 0; i < 50; ++i) {
        Steps(1);
        // Sampled after each frame, because the peak is passed on the way and is gone once the
        // scale has settled.
        peak = std::max(peak, text.LocalScale().x);
    }
    EXPECT_GT(peak, 1.35f);
    EXPECT_LT(peak, 1.37f);
    EXPECT_NEAR(text.LocalScale().x, 1.3f, 0.006f);
    EXPECT_EQ(text.LocalScale().x, text.LocalScale().y);
}

// With the quickest reload the shots come faster than a pulse lasts: each count restarts the pulse
// from where it stands, so the count never swells past one pulse's peak and settles as after one.
TEST_F(GunTest, AShotDuringAPulseRestartsItInsteadOfAddingASecond) {
    // Six improvements cut the reload to a single frame, so the three frames between the shots
    // below are enough for each to fire.
    for (int i = 0; i < 6; ++i) gun->IncreaseReloadingSpeed();
    cv::Transform& text = magazine->bulletCountText->Owner().GetTransform();
    Steps(50);
    float peak = 0.0f;
    for (int shot = 0; shot < 5; ++shot) {
        gun->Shoot();
        // Three frames are 0.06 s, so each new count arrives while the previous pulse is still
        // running.
        for (int i = 0; i < 3; ++i) {
            Steps(1);
            peak = std::max(peak, text.LocalScale().x);
        }
    }
    // Confirms that all five shots fired; a refused one would start no pulse and the peak would
    // prove nothing.
    ASSERT_EQ(magazine->BulletCount(), MagazineSize - 5);
    Steps(50);
    EXPECT_LT(peak, 1.37f);
    EXPECT_NEAR(text.LocalScale().x, 1.3f, 0.006f);
}

}  // namespace
