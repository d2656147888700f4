// The built-in player's choices: what to buy, and how to work the turret.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "autoplay/PurchasePolicy.h"
#include "autoplay/Skill.h"
#include "autoplay/TurretAim.h"

namespace {

using app::autoplay::Offer;
using app::autoplay::PurchasePolicy;
using app::autoplay::Resources;
using app::autoplay::TurretAim;

// The lower step index wins first and the priority list settles ties, but an offer counts only if
// paying it leaves the reserve.
TEST(AutoplayChoiceTest, TheEarliestAffordableStepIsBoughtKeepingTheReserve) {
    // Amounts run gold, raspberyl, sapphire, so the reserve is one gold and one sapphire, with
    // raspberyls free to be spent to the last.
    const PurchasePolicy policy({"drill", "gunPower", "shelterHP"}, Resources{1, 0, 1});
    // Listed in the reverse of the priority order, so a policy that merely took the first
    // affordable offer would fail the tie below.
    const std::vector<Offer> offers{
        {"shelterHP", 0, "ShelterHpBoost1", {3, 0, 1}},
        {"gunPower", 0, "GunPowerBoost1", {4, 1, 0}},
        {"drill", 1, "DrillBoost2", {7, 2, 0}},
    };
    struct Case {
        Resources wallet;
        std::optional<std::string> bought;
        const char* why;
    };
    // With {4, 1, 1} the gun would leave 0 gold and the shelter 0 sapphire, both under the
    // reserve. With {5, 1, 0} the sapphire is already below its reserve, yet the gun is bought:
    // the reserve binds only what the price takes.
    const std::vector<Case> cases{
        {{0, 0, 0}, std::nullopt, "an empty wallet buys nothing"},
        {{4, 1, 1}, std::nullopt, "the gun would take the last gold, the shelter the last sapphire"},
        {{5, 1, 2}, "GunPowerBoost1", "two first steps: the gun comes first in the priority"},
        {{5, 0, 2}, "ShelterHpBoost1", "the gun needs a raspberyl"},
        {{5, 1, 0}, "GunPowerBoost1", "without sapphire, what costs none is still bought"},
        {{30, 30, 30}, "GunPowerBoost1", "a first step before the drill's second"},
    };
    for (const Case& c : cases) {
        const std::optional<Offer> choice = policy.Choose(offers, c.wallet);
        // Only the control's name is compared; an empty choice maps to nullopt, so a refusal and a
        // wrong purchase both show up in the failure text.
        EXPECT_EQ(choice ? std::optional<std::string>(choice->control) : std::nullopt, c.bought) << c.why;
    }
}

// A novice buys the cheapest step it can pay, not the earliest.
TEST(AutoplayChoiceTest, ANoviceBuysTheCheapestStepItCanPay) {
    const PurchasePolicy policy({"drill", "gunPower", "shelterHP"}, Resources{1, 0, 1}, PurchasePolicy::Pick::Cheapest);
    // The drill is the latest step and the cheapest, so the earliest-step rule would pick
    // differently here. Gold alone and the sum of all three amounts rank these prices alike.
    const std::vector<Offer> offers{
        {"gunPower", 0, "GunPowerBoost1", {9, 3, 0}},
        {"shelterHP", 0, "ShelterHpBoost1", {6, 0, 1}},
        {"drill", 2, "DrillBoost3", {4, 1, 0}},
    };
    struct Case {
        Resources wallet;
        std::optional<std::string> bought;
        const char* why;
    };
    // With {10, 3, 0} the gun leaves exactly the one reserved gold and so is payable, which makes
    // the drill's win a matter of price and not of means.
    const std::vector<Case> cases{
        {{4, 1, 0}, std::nullopt, "the drill would take the last gold"},
        {{30, 30, 30}, "DrillBoost3", "the cheapest, though a later step"},
        {{30, 0, 30}, "ShelterHpBoost1", "the drill needs a raspberyl"},
        {{10, 3, 0}, "DrillBoost3", "the gun is affordable, the drill cheaper"},
    };
    for (const Case& c : cases) {
        const std::optional<Offer> choice = policy.Choose(offers, c.wallet);
        EXPECT_EQ(choice ? std::optional<std::string>(choice->control) : std::nullopt, c.bought) << c.why;
    }
}

// Each profile's aim errs by up to its spread: aimed that far off the enemy it holds still and fires,
// aimed on the enemy it turns away to its error.
TEST(AutoplayChoiceTest, EachProfilesAimErrsByUpToItsSpread) {
    struct Case {
        const char* skill;
        float spread;
    };
    const Case cases[]{{"novice", 6.0f}, {"regular", 3.0f}, {"expert", 1.0f}};
    // The turn step is half a degree, so even the expert's error of 1 degree is two steps away and
    // has to cause a turn.
    const TurretAim aim(0.5f);
    const cv::Vec2 hub{0.0f, 0.0f};
    const std::vector<cv::Vec2> enemy{{20.0f, 0.0f}};  // at 0 degrees
    for (const Case& c : cases) {
        const std::optional<app::autoplay::Skill> skill = app::autoplay::Skill::Named(c.skill);
        // Stops the test before the empty optional is dereferenced on the next line.
        ASSERT_TRUE(skill) << c.skill;
        EXPECT_FLOAT_EQ(skill->aimSpreadDegrees, c.spread) << c.skill;
        for (const float off : {-c.spread, c.spread}) {
            // The barrel already stands at the enemy's 0 degrees plus the error, for example 6 + 0
            // for the novice, so nothing is left to turn.
            const TurretAim::Order there = aim.Aim(hub, off, enemy, 0.0f, off);
            EXPECT_EQ(there.turn, 0) << c.skill << " " << off;
            EXPECT_TRUE(there.fire) << c.skill << " " << off;
            // With the barrel at 0 the wanted angle is the error itself, so the turn takes its
            // sign; a positive turn raises the angle.
            EXPECT_EQ(aim.Aim(hub, 0.0f, enemy, 0.0f, off).turn, off > 0 ? 1 : -1) << c.skill << " " << off;
        }
    }
    EXPECT_FALSE(app::autoplay::Skill::Named("master")) << "no such profile";
}

// Angles are in degrees, 0 to the right and growing counter-clockwise over the top, so a turn of 1
// goes left from there and -1 goes back.
TEST(AutoplayChoiceTest, TheTurretTurnsOverTheTopToTheNearestEnemyAndFiresOnTarget) {
    const TurretAim aim(2.0f);
    const cv::Vec2 hub{0.0f, 0.0f};
    struct Case {
        float barrel;
        std::vector<cv::Vec2> enemies;
        int turn;
        bool hold;
        bool fire;
        const char* why;
    };
    // A walker at {-20, -8} stands at about 201.8 degrees: from 0 the turret goes up by that much
    // although going under would take only 158.2, from 190 it still goes on, from 210 it comes
    // back. The enemy at {20, 8} is at 21.8, so 1.8 from a barrel at 20; that is under 3, one and
    // a half steps of 2, and the key is tapped instead of held.
    const std::vector<Case> cases{
        {0.0f, {}, 0, false, false, "no enemy: the turret stays"},
        {0.0f, {{-20.0f, -8.0f}, {10.0f, 10.0f}}, 1, true, false, "the nearer flyer up right: turn left, a long way"},
        {0.0f, {{-20.0f, -8.0f}}, 1, true, false, "a walker low on the left: over the top, never under"},
        {-22.0f, {{20.0f, -8.0f}}, 0, false, true, "on a walker low on the right: fire"},
        {-22.0f, {{-19.0f, -8.0f}, {20.0f, -8.0f}}, 0, false, true,
         "a walker on each side, the left one a little nearer: the turret stays on the right one"},
        {20.0f, {{20.0f, 8.0f}}, 1, false, false, "within one and a half turns: a single tap"},
        {190.0f, {{-20.0f, -8.0f}}, 1, true, false, "short of a walker low on the left: on down"},
        {210.0f, {{-20.0f, -8.0f}}, -1, true, false, "past it: back up"},
    };
    for (const Case& c : cases) {
        const TurretAim::Order order = aim.Aim(hub, c.barrel, c.enemies, c.barrel);
        EXPECT_EQ(order.turn, c.turn) << c.why;
        EXPECT_EQ(order.hold, c.hold) << c.why;
        EXPECT_EQ(order.fire, c.fire) << c.why;
    }
}

TEST(AutoplayChoiceTest, TheTurretAimsAheadOfAnEnemyAndHoldsItsFireBeyondTheBulletsReach) {
    const cv::Vec2 hub{0.0f, 0.0f};
    // A walker 20 units out coming on at 2 a second, bullets from 3 units out at 10 a second: they
    // meet where 1.2 x = 20.6.
    const cv::Vec2 aim = TurretAim::Lead(hub, 3.0f, 10.0f, {20.0f, 0.0f}, {-2.0f, 0.0f});
    // The bullet is at x after (x - 3) / 10 seconds and the walker after (20 - x) / 2; both give
    // about 1.42 s at x = 17.17. The tolerance leaves room for a lead found by approximation.
    EXPECT_NEAR(aim.x, 20.6f / 1.2f, 0.1f);
    EXPECT_FLOAT_EQ(aim.y, 0.0f);

    // The second argument is the reach. Both enemies lie at about -21.8 degrees, so the aim is
    // equally good and distance alone decides: 21.5 units is beyond 21, 19.4 is within it.
    const TurretAim aimWithin(2.0f, 21.0f);
    EXPECT_FALSE(aimWithin.Aim(hub, -22.0f, {{20.0f, -8.0f}}, -22.0f).fire) << "on target, but out of reach";
    EXPECT_TRUE(aimWithin.Aim(hub, -22.0f, {{18.0f, -7.2f}}, -22.0f).fire) << "on target within reach";
}

}  // namespace
