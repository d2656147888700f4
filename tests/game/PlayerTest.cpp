/*
 * The tests call the miner's own methods or send contacts by hand, step the engine, and then read
 * the visible state: body constraints, active flags, pictures and effects. Battle mode, drill
 * upgrades, the drill's flash and the zones that reveal parts of the interface are covered in
 * turn. All fixtures share the scene that Build makes, and the derived ones add only small
 * helpers. A held stick stays held across steps, so each test has to mind when it reads its
 * starting values.
 */
#include "ControlPanel.h"
#include "AdditionalUIZoneShow.h"
#include "GunSystem/Gun.h"
#include "PlayerTestScene.h"
#include "physics/RigidBody2D.h"
#include "render/ParticleSystem.h"
#include "render/SpriteRenderer.h"
#include "ui/Haptics.h"
#include "ui/HapticsRecorder.h"

namespace {

using cv::RigidbodyConstraints2D;
using cv::SceneObject;
using cv::Vec2;

class PlayerTest : public cv::test::PlayerTestScene {
protected:
    // Build already runs a frame, so the turret joins a scene that is under way. Its controls
    // start hidden, which makes their appearance in battle mode a real change.
    PlayerTest() {
        Build();
        // A turret with its controls, as the shelter brings it.
        cv::BuildScope scope(engine);
        SceneObject& turret = engine.CreateObject("Turret");
        auto& gun = turret.AddComponent<GunSystem::Gun>();
        SceneObject& controls = engine.CreateObject("TurretControls");
        controls.SetActive(false);
        gun.controlButtons = &controls;
        TheMiner().gun = &gun;
    }
    // Goes through the movement component, so the tests look at the same body that the miner flies
    // with.
    cv::RigidBody2D& Body() { return *Movement().rb; }
    // Reads the object's own flag; a hidden parent does not change the answer.
    bool Shown(const char* name) { return Named(name).ActiveSelf(); }
};

TEST_F(PlayerTest, BattleModeFreezesTheMinerAndSwapsTheControls) {
    // Shows the panel buttons first, so finding them hidden later proves that battle mode hid
    // them.
    ControlPanel::Instance->SetControlButtonsActive(true);
    HoldStick({1, 0});
    // Taken after HoldStick has stepped two frames, so the flight before battle mode does not
    // count. The stick stays pushed during the 30 frames below, and only the freeze keeps the
    // miner in place.
    const Vec2 before = TheMiner().GetTransform().Position();

    TheMiner().ActivateBattleMode();
    Step(30);

    EXPECT_TRUE(TheMiner().BattleMode());
    EXPECT_EQ(Body().Constraints(), RigidbodyConstraints2D::FreezeAll);
    EXPECT_NEAR(TheMiner().GetTransform().Position().x, before.x, 0.1f);
    EXPECT_FALSE(Shown("ImprovementsButton"));
    EXPECT_FALSE(Shown("BattleModeButton"));
    EXPECT_TRUE(Shown("LeaveBattleButton"));
    EXPECT_FALSE(Shown("Joystick"));
    EXPECT_TRUE(Shown("TurretControls"));
}

TEST_F(PlayerTest, LeavingBattleModeLetsTheMinerFlyWithoutTurning) {
    TheMiner().ActivateBattleMode();
    Step();
    TheMiner().DisableBattleMode();
    HoldStick({1, 0});
    const float x = TheMiner().GetTransform().Position().x;
    Step(30);

    EXPECT_FALSE(TheMiner().BattleMode());
    // Rotation stays locked after battle; only the position is released.
    EXPECT_EQ(Body().Constraints(), RigidbodyConstraints2D::FreezeRotation);
    EXPECT_GT(TheMiner().GetTransform().Position().x, x + 1.0f);
    EXPECT_TRUE(Shown("ImprovementsButton"));
    EXPECT_TRUE(Shown("BattleModeButton"));
    EXPECT_FALSE(Shown("LeaveBattleButton"));
    EXPECT_TRUE(Shown("Joystick"));
    EXPECT_FALSE(Shown("TurretControls"));
}

// The stick is reversed after battle mode begins. An unchanged velocity and an unflipped sprite
// show that the new direction was not taken up.
TEST_F(PlayerTest, BattleModeKeepsTheFlightStateItBeganWith) {
    HoldStick({1, 0});
    const Vec2 velocity = Movement().MoveVelocity();
    TheMiner().ActivateBattleMode();
    HoldStick({-1, 0});
    EXPECT_EQ(Movement().MoveVelocity(), velocity);
    EXPECT_FALSE(Movement().sprite->FlipX());
}

// The miner carries five drill pictures; the fifth and sixth upgrades keep the last one and
// still add power, so level and power never disagree.
TEST_F(PlayerTest, EachDrillUpgradeAddsTwoPowerAndTheLastPictureStays) {
    Player& miner = TheMiner();
    // The table below uses picture indices up to 4, so a shorter list must stop the test before it
    // is indexed.
    ASSERT_EQ(miner.drills.size(), 5u);
    EXPECT_EQ(miner.DrillPower(), 1);
    // Entry upgrade - 1 is the picture index after that upgrade. The third upgrade shows picture 3
    // with power 1 + 2 * 3 = 7; the sixth still shows picture 4 but has power 13.
    const std::size_t pictureAfter[] = {1, 2, 3, 4, 4, 4};
    for (int upgrade = 1; upgrade <= 6; ++upgrade) {
        miner.UpgradeDrill();
        EXPECT_EQ(miner.DrillLevel(), upgrade);
        EXPECT_EQ(miner.DrillPower(), 1 + 2 * upgrade) << "upgrade " << upgrade;
        EXPECT_EQ(miner.drillSR->Picture(), miner.drills[pictureAfter[upgrade - 1]]) << "upgrade " << upgrade;
    }
    EXPECT_EQ(miner.DrillPower(), 13);
}

class DrillEffectTest : public PlayerTest {
protected:
    bool LightOn() { return TheMiner().drillLight->ActiveSelf(); }
    bool Sparks() { return TheMiner().drillPS->IsPlaying(); }
};

TEST_F(DrillEffectTest, ASecondHitDuringTheEffectDoesNotExtendIt) {
    TheMiner().DrillWork();
    EXPECT_TRUE(LightOn());
    EXPECT_TRUE(Sparks());
    StepSeconds(0.05f);
    // This hit lands 0.05 s into a flash of 0.1 s. If it restarted the flash, the light would last
    // until about 0.15 s and still be on at the check.
    TheMiner().DrillWork();
    StepSeconds(0.067f);  // 0.117 s after the first hit
    EXPECT_FALSE(LightOn());
    EXPECT_FALSE(Sparks());
    EXPECT_FALSE(TheMiner().IsDrillWorking());

    // A hit after the end must light up again, so ignoring hits lasts no longer than the flash
    // itself.
    TheMiner().DrillWork();
    EXPECT_TRUE(LightOn());
}

// Each flash of the drill buzzes the gamepad for as long as the flash lasts, only while rumble is on.
TEST_F(DrillEffectTest, TheDrillBuzzesTheGamepadOnlyWithRumbleOn) {
    cv::Haptics::Install(nullptr);
    // A reference to the recorder's own list, so requests made later in the test show up in it.
    const auto& asked = dynamic_cast<cv::HapticsRecorder&>(cv::Haptics::Device()).Requests();
    TheMiner().DrillWork();
    TheMiner().DrillWork();  // within the same flash
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].milliseconds, 100);
    EXPECT_GT(asked[0].high, 0.0f);
    // Lets the first flash end. Otherwise the next hit would be ignored as part of it, and the
    // count would stay at 1 whatever the rumble setting.
    StepSeconds(0.2f);

    DataBase::DB::Access->SetIsRumbleOn(false);
    TheMiner().DrillWork();
    EXPECT_TRUE(LightOn());
    EXPECT_EQ(asked.size(), 1u) << "switched off";
}

TEST_F(DrillEffectTest, LowGraphicsFlashesTheLightWithoutSparks) {
    DataBase::DB::Access->SetGraphicsQuality(DataBase::DB::LowGraphicsQuality);
    TheMiner().DrillWork();
    EXPECT_TRUE(LightOn());
    EXPECT_FALSE(Sparks());
    StepSeconds(0.117f);
    EXPECT_FALSE(LightOn());
}

struct ZoneCase {
    const char* zone;
    std::vector<const char*> shows;
};

class ZoneTest : public PlayerTest, public ::testing::WithParamInterface<ZoneCase> {
protected:
    // Hands the contact straight to the zone without moving the miner. Only the tag is filled in,
    // as the tests tell visitors apart by that alone.
    void Touch(cv::ContactKind kind, const char* tag) {
        cv::Contact2D contact;
        contact.otherTag = tag;
        engine.SendContact(Named(GetParam().zone), kind, contact);
    }
    // True only if every listed part is in the asked state, so AllShown(false) means that all are
    // hidden, not merely that one is.
    bool AllShown(bool shown) {
        for (const char* name : GetParam().shows)
            if (Named(name).ActiveSelf() != shown) return false;
        return true;
    }
};

TEST_P(ZoneTest, ShowsItsPartsOnlyWhileTheMinerIsInside) {
    // The miner starts inside the shelter, so a part may already be showing; leaving first gives a
    // known hidden state.
    Touch(cv::ContactKind::TriggerExit, "Player");
    ASSERT_TRUE(AllShown(false));
    Touch(cv::ContactKind::TriggerEnter, "gold");
    EXPECT_TRUE(AllShown(false));
    Touch(cv::ContactKind::TriggerEnter, "Player");
    EXPECT_TRUE(AllShown(true));
    Touch(cv::ContactKind::TriggerExit, "Drill");
    EXPECT_TRUE(AllShown(true));
    Touch(cv::ContactKind::TriggerExit, "Player");
    EXPECT_TRUE(AllShown(false));
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneTest,
                         ::testing::Values(ZoneCase{"ControlPanelZone", {"ImprovementsButton", "BattleModeButton"}},
                                           ZoneCase{"ShelterUIZone", {"Wallet"}}),
                         [](const auto& info) { return std::string(info.param.zone); });

}  // namespace
