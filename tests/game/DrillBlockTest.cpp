/*
 * Drives single mine blocks through hits, rebounds and destruction in a stepped scene and checks
 * what the player sees, hears and gets from them. A typical test places blocks with MakeBlock,
 * hits them, lets FinishRebound step past the rebound and then looks at strength, pictures,
 * colliders, drops or sounds. Destruction becomes visible only after the rebound, and hits landing
 * during it are lost, so the order of hit, rebound and check matters. Blocks may vanish while time
 * advances, which is why the tests follow them through cv::Ref handles. Chances are checked by
 * counting over hundreds of blocks.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AddForce.h"
#include "Camera/CameraFocus.h"
#include "DataBase/DB.h"
#include "MineTestScene.h"
#include "Map/Block.h"
#include "Map/BlockEffects.h"
#include "core/Time.h"
#include "physics/BoxCollider2D.h"
#include "physics/RigidBody2D.h"
#include "render/SpriteRenderer.h"
#include "scenes/MineTemplates.h"

namespace {

using Map::Block;

// Indices into generator->objects, from which MakeBlock takes its template.
constexpr int Soil = 0, Basalt = 2, SoilGold = 3;

/// A miner, the mine's services and blocks placed one by one; every frame is one physics step.
class DrillBlockTest : public cv::test::MineTestScene {
protected:
    // Fifty steps make one second, so the 0.1 s drill effect spans about five of them.
    static constexpr float StepSeconds = 0.02f;

    DrillBlockTest() : MineTestScene(Mine::ByHand) {}

    // Copies the template and enables the block by hand. The returned reference is valid only
    // while the block lives; a test that outlasts the block keeps a cv::Ref made from it.
    Block& MakeBlock(int kind, cv::Vec2 at) {
        cv::SceneObject* copy = engine.Instantiate(generator->objects.at(kind), at);
        Block* block = copy->GetComponent<Block>();
        block->BlockEnable();
        return *block;
    }
    void Steps(int count) { Step(count, StepSeconds); }
    // Adding 0.5 before the cut rounds to the nearest step, so a quotient such as 3.8 / 0.02 that
    // lands just under 190 still gives 190 steps.
    void Seconds(float s) { Steps(static_cast<int>(s / StepSeconds + 0.5f)); }
    /// Steps until the block's rebound has ended (or the block is gone).
    void FinishRebound(cv::Ref<Block> block) {
        // The handle is tested before IsHitted because a step may destroy the block. The limit of
        // 20 steps, 0.4 s, keeps a rebound that does not end from hanging the test.
        for (int i = 0; i < 20 && block && block->IsHitted(); ++i) Steps(1);
    }
    // Counts only copies alive and active in the hierarchy, so pieces waiting hidden in the pool
    // are left out.
    int CountCopies(const std::string& templateName) const {
        return static_cast<int>(std::count_if(engine.Objects().begin(), engine.Objects().end(), [&](const auto& o) {
            return o->IsAlive() && o->ActiveInHierarchy() && o->TemplateName() == templateName;
        }));
    }
    DataBase::DB& Store() { return *DataBase::DB::Access; }
    Map::BlockEffects& BlockEffects() { return *Map::BlockEffects::Instance; }
};

// The strength is the one the block must start with, and the length of the picture list is the
// number of hits it must survive up to its destruction.
struct CrackSequenceCase {
    int kind;
    int16_t strength;
    std::vector<std::string> pictures;  // after each hit, by cracked stage ("-" the intact picture)
};

// Stage 0 has no suffix: ("soil", 0) gives sprites/blocks/soil.svg and ("soil", 2) gives
// sprites/blocks/soil_cracked_2.svg.
std::string Stage(const std::string& base, int stage) {
    return "sprites/blocks/" + base + (stage == 0 ? "" : "_cracked_" + std::to_string(stage)) + ".svg";
}

// Strength 3 at drill power 1 shows stages 2, 3, 3; strength 10 shows 1, 2, 2, 2, 3, 3, 3, 3, 3.
// The last hit leaves the picture and the rebound after it turns the cell into a background tile.
TEST_F(DrillBlockTest, CrackedPicturesAtDrillPowerOne) {
    // Read by strength left, the basalt list shows stage 1 at 9, stage 2 from 8 to 6 and stage 3
    // from 5 down to 0. Soil shows stage 2 at 2 left and stage 3 at 1 and 0.
    const std::pair<CrackSequenceCase, const char*> cases[] = {
        {{Soil, 3, {Stage("soil", 2), Stage("soil", 3), Stage("soil", 3)}}, "soil"},
        {{Basalt, 10, {Stage("basalt", 1), Stage("basalt", 2), Stage("basalt", 2), Stage("basalt", 2),
                       Stage("basalt", 3), Stage("basalt", 3), Stage("basalt", 3), Stage("basalt", 3),
                       Stage("basalt", 3), Stage("basalt", 3)}},
         "basalt"},
    };
    float x = 0;
    for (const auto& [c, name] : cases) {
        // x grows before it is used, so the blocks stand at 3 and 6 and do not overlap.
        Block& block = MakeBlock(c.kind, {x += 3, 0});
        ASSERT_EQ(block.DefaultStrength(), c.strength) << name;
        // The cell and its picture are taken now because they outlive the Block component, through
        // which they could not be reached after the last hit.
        cv::SceneObject& cell = block.Owner();
        cv::SpriteRenderer& picture = *block.spriteRenderer;
        cv::Ref<Block> alive = &block;
        for (std::size_t hit = 0; hit < c.pictures.size(); ++hit) {
            ASSERT_TRUE(alive) << name << " destroyed before hit " << hit + 1;
            Hit(block);
            EXPECT_EQ(picture.Picture(), c.pictures[hit]) << name << " hit " << hit + 1;
            // Without this wait the next hit would fall into the rebound and be ignored, and the
            // pictures would lag behind the list.
            FinishRebound(alive);
        }
        EXPECT_FALSE(alive) << name;
        EXPECT_EQ(picture.Picture(), "sprites/planets/sayen/background_tile.svg");
        Steps(1);
        EXPECT_TRUE(cell.GetComponents<cv::BoxCollider2D>().empty()) << "the tile keeps no collider";
    }
}

TEST_F(DrillBlockTest, DrillRestingOnABlockHitsAtMostOncePerRebound) {
    Block& block = MakeBlock(Basalt, {0, 0});
    // At one strength per hit and at most one hit per rebound, 100 steps cannot use up 1000, so
    // the block reference stays valid throughout.
    block.strength = 1000;
    cv::SceneObject& drill = engine.CreateObject("Drill");
    drill.SetTag("Drill");
    // A kinematic body does not fall, so the drill stays on the block, and the trigger collider
    // lets the two overlap instead of pushing apart.
    drill.AddComponent<cv::RigidBody2D>().SetBodyType(cv::RigidBodyType2D::Kinematic);
    drill.AddComponent<cv::BoxCollider2D>().SetTrigger(true);

    std::vector<double> hitTimes;
    int16_t last = block.strength;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // A hit is noticed as a change of strength between two steps. Two hits within one step
        // would leave a single time here, but the strength count at the end would then disagree.
        if (block.strength != last) hitTimes.push_back(cv::Time::GameTime());
        last = block.strength;
    }
    ASSERT_GE(hitTimes.size(), 10u) << "the drill keeps hitting while it rests there";
    // The 1e-6 allows for rounding in the summed game time.
    for (std::size_t i = 1; i < hitTimes.size(); ++i)
        EXPECT_GE(hitTimes[i] - hitTimes[i - 1], Block::ReboundDelaySeconds + Block::ReboundSeconds - 1e-6);
    EXPECT_EQ(1000 - block.strength, static_cast<int>(hitTimes.size())) << "one drill power per hit";
}

// Basalt starts at 10. Of the first three hits only the first counts, one of the others coming at
// once and one two steps later, which leaves 9; the hit after the rebound makes it 8.
TEST_F(DrillBlockTest, AnotherHitDuringTheReboundIsIgnored) {
    Block& block = MakeBlock(Basalt, {0, 0});
    Hit(block);
    Hit(block);
    Steps(2);
    Hit(block);
    EXPECT_EQ(block.strength, 9);
    FinishRebound(&block);
    Hit(block);
    EXPECT_EQ(block.strength, 8);
}

// Destroyed gold blocks drop 2, 3 or 4 gold copies with chances 1/3, 4/9, 2/9.
TEST_F(DrillBlockTest, DestroyedBlockDrops2To4CopiesOfItsResource) {
    // A fixed seed makes the draws the same on every run, so the tolerances below cannot fail by
    // chance.
    cv::Random::Seed(2024);
    player->SetDrillPower(100);
    // The expected counts are 150, 200 and 100 blocks, and the tolerance of 0.06 is 27 blocks.
    constexpr int Blocks = 450;
    std::vector<cv::Ref<Block>> blocks;
    // Blocks stand two units apart so that a drop's x names its block: drops at x 14 belong to
    // block 7.
    for (int i = 0; i < Blocks; ++i) blocks.emplace_back(&MakeBlock(SoilGold, {2.0f * i, 0}));
    for (const cv::Ref<Block>& b : blocks) Hit(*b);
    Steps(6);
    std::map<int, int> dropsAt;  // block x -> copies there
    for (const auto& o : engine.Objects())
        if (o->IsAlive() && o->TemplateName() == "gold") ++dropsAt[static_cast<int>(o->GetTransform().Position().x)];
    std::map<int, int> blocksWith;
    for (int i = 0; i < Blocks; ++i) {
        EXPECT_FALSE(blocks[i]) << "strength below zero counts as destroyed";
        // Looking up a block without drops inserts a zero, so such a block shows up as a fourth
        // key and fails the size check below.
        ++blocksWith[dropsAt[2 * i]];
    }
    ASSERT_EQ(blocksWith.size(), 3u);
    EXPECT_NEAR(blocksWith[2] / double(Blocks), 1.0 / 3, 0.06);
    EXPECT_NEAR(blocksWith[3] / double(Blocks), 4.0 / 9, 0.06);
    EXPECT_NEAR(blocksWith[4] / double(Blocks), 2.0 / 9, 0.06);
}

TEST_F(DrillBlockTest, BlockWithoutResourceDropsNothingAndIsDestroyed) {
    player->SetDrillPower(50);
    Block& block = MakeBlock(Soil, {0, 0});
    cv::Ref<Block> alive = &block;
    // Objects from this index on are those added by the hit and the destruction.
    const std::size_t before = engine.Objects().size();
    Hit(block);
    FinishRebound(alive);
    EXPECT_FALSE(alive);
    for (std::size_t i = before; i < engine.Objects().size(); ++i)
        EXPECT_EQ(engine.Objects()[i]->TemplateName().rfind("Debris.", 0), 0u) << "only debris appeared";
}

// Entering the shelter zone switches both colliders off together, while leaving it brings back the
// solid one first and the drill's trigger one step later.
TEST_F(DrillBlockTest, CollidersFollowTheShelterZone) {
    Block& block = MakeBlock(Soil, {0, 0});
    Steps(2);
    ASSERT_TRUE(block.phCollider->Enabled() && block.triggerCollider->Enabled());
    CameraFocus::OnShelterEnter.Invoke();
    EXPECT_FALSE(block.phCollider->Enabled());
    EXPECT_FALSE(block.triggerCollider->Enabled());
    EXPECT_TRUE(block.spriteRenderer->Enabled()) << "still drawn inside the shelter";
    CameraFocus::OnShelterExit.Invoke();
    EXPECT_TRUE(block.phCollider->Enabled()) << "solid again at once";
    EXPECT_FALSE(block.triggerCollider->Enabled()) << "the drill trigger waits a frame";
    Steps(1);
    EXPECT_TRUE(block.triggerCollider->Enabled());
}

TEST_F(DrillBlockTest, DestroyedBlockLeavesTheShelterEvents) {
    Block& block = MakeBlock(Soil, {0, 0});
    Block& other = MakeBlock(Soil, {1, 0});
    // MakeBlock has already enabled this block once. The second call gives it two registrations
    // per event, so the expected count is 2; any registration kept by the destroyed block would
    // raise it.
    other.BlockEnable();
    player->SetDrillPower(10);
    Hit(block);
    FinishRebound(&block);
    // Registrations left, swept or not: the other block's, enabled twice.
    EXPECT_EQ(CameraFocus::OnShelterEnter.StoredCount(), 2u);
    EXPECT_EQ(CameraFocus::OnShelterExit.StoredCount(), 2u);
}

TEST_F(DrillBlockTest, HitFlashesTheDrillForATenthOfASecond) {
    Block& block = MakeBlock(Basalt, {0, 0});
    Hit(block);
    EXPECT_TRUE(player->IsDrillWorking());
    EXPECT_TRUE(drillLight->ActiveSelf());
    // Four steps are 0.08 s, still inside the effect. If the next hit restarted the 0.1 s, the
    // drill would still be working at the last check.
    Steps(4);
    FinishRebound(&block);
    Hit(block);  // during the effect: does not extend it
    Steps(1);
    EXPECT_TRUE(player->IsDrillWorking()) << "0.1 s not over yet";
    Steps(1);
    EXPECT_FALSE(player->IsDrillWorking());
    EXPECT_FALSE(drillLight->ActiveSelf());
}

struct QualityCase {
    int quality;
    bool chipsOnHits;
};

// Each quality gets its own row of 30 blocks and its own starting count, so chips from an earlier
// round do not matter. At one throwing hit in three, 30 hits without a chip have a chance of
// (2/3)^30, about five in a million.
TEST_F(DrillBlockTest, LowGraphicsThrowsNoChipsButDestructionStillThrowsDebris) {
    for (const QualityCase c : {QualityCase{0, false}, QualityCase{1, true}, QualityCase{2, true}}) {
        Store().SetGraphicsQuality(c.quality);
        const int chipsBefore = CountCopies(scenes::mine::SmallDebrisTemplate);
        std::vector<cv::Ref<Block>> blocks;
        for (int i = 0; i < 30; ++i) blocks.emplace_back(&MakeBlock(Basalt, {2.0f * i, 10.0f * c.quality}));
        for (const cv::Ref<Block>& b : blocks) Hit(*b);
        EXPECT_EQ(CountCopies(scenes::mine::SmallDebrisTemplate) > chipsBefore, c.chipsOnHits) << c.quality;
    }
    Store().SetGraphicsQuality(0);
    // Counted as a difference around the destruction, so only this block's debris is measured.
    const int piecesBefore = CountCopies("Debris.1") + CountCopies("Debris.2") + CountCopies("Debris.3");
    player->SetDrillPower(50);
    Block& block = MakeBlock(Soil, {0, -20});
    Hit(block);
    FinishRebound(&block);
    const int pieces = CountCopies("Debris.1") + CountCopies("Debris.2") + CountCopies("Debris.3") - piecesBefore;
    EXPECT_GE(pieces, 2);
    EXPECT_LE(pieces, 4);
}

// One hit in three throws chips, 1 or 2 alike, and they fly off the miner, not the block.
TEST_F(DrillBlockTest, MediumGraphicsThrowsChipsAtTheMinerOnOneHitInThree) {
    Store().SetGraphicsQuality(DataBase::DB::MediumGraphicsQuality);
    const cv::Vec2 miner = player->GetTransform().Position();
    constexpr int Hits = 900;
    std::vector<cv::Ref<Block>> blocks;
    // Lays the blocks out in rows of 30, two units apart: block 31 stands at (2, -2).
    for (int i = 0; i < Hits; ++i) blocks.emplace_back(&MakeBlock(Basalt, {2.0f * (i % 30), -2.0f * (i / 30)}));
    std::map<int, int> hitsWith;  // chips thrown -> hits
    for (const cv::Ref<Block>& b : blocks) {
        // No step runs between the two counts, so their difference is exactly what this hit threw.
        const int before = CountCopies(scenes::mine::SmallDebrisTemplate);
        Hit(*b);
        ++hitsWith[CountCopies(scenes::mine::SmallDebrisTemplate) - before];
    }
    EXPECT_EQ(hitsWith.size(), 3u) << "no chips, one or two";
    // The tolerance of 0.05 is 45 hits, about three standard deviations of the number of hits that
    // throw.
    EXPECT_NEAR(hitsWith[0] / double(Hits), 2.0 / 3, 0.05);
    EXPECT_NEAR(hitsWith[1] / double(Hits), 1.0 / 6, 0.05);
    EXPECT_NEAR(hitsWith[2] / double(Hits), 1.0 / 6, 0.05);
    int away = 0;
    // Positions can be compared exactly because no step has moved the chips since they were
    // thrown.
    for (const auto& o : engine.Objects())
        if (o->IsAlive() && o->TemplateName() == scenes::mine::SmallDebrisTemplate && o->GetTransform().Position() != miner)
            ++away;
    EXPECT_EQ(away, 0) << "chips thrown elsewhere than at the miner";
}

// Thrown pieces, as the object pool hands them out, each get one push of x and y in -7..7 on their
// first frame: left and right, up and down.
TEST_F(DrillBlockTest, ThrownPiecesGetOneImpulseOfUpToSevenEachWay) {
    std::vector<std::string> thrown;
    for (const std::string& part : BlockEffects().blockParts) thrown.push_back(part);
    thrown.push_back(BlockEffects().smallBlockPart);
    std::vector<cv::Ref<cv::RigidBody2D>> bodies;
    for (int i = 0; i < 300; ++i) {
        cv::SceneObject* piece = engine.Pool().Spawn(thrown[i % thrown.size()], {10.0f * i, 100.0f});
        // Templates without AddForce are skipped, hence the check below that at least half of the
        // 300 pieces remain.
        if (!piece->GetComponent<AddForce>()) continue;
        cv::RigidBody2D* body = piece->GetComponent<cv::RigidBody2D>();
        body->SetGravityScale(0.0f);  // so the velocity after the frame is the push alone
        bodies.emplace_back(body);
    }
    ASSERT_GE(bodies.size(), 150u);
    Steps(1);
    // The bounds start at the opposite extremes, so the first body already pulls both inwards.
    cv::Vec2 low{AddForce::MaxImpulse, AddForce::MaxImpulse}, high{-AddForce::MaxImpulse, -AddForce::MaxImpulse};
    int sameBothWays = 0;
    for (const cv::Ref<cv::RigidBody2D>& body : bodies) {
        // Velocity times mass gives back the impulse whatever the piece weighs.
        const cv::Vec2 impulse = body->Velocity() * body->Mass();
        EXPECT_LE(std::abs(impulse.x), 7.0f + 1e-3f);
        EXPECT_LE(std::abs(impulse.y), 7.0f + 1e-3f);
        low = {std::min(low.x, impulse.x), std::min(low.y, impulse.y)};
        high = {std::max(high.x, impulse.x), std::max(high.y, impulse.y)};
        // Equal x and y would mean that one draw served both axes.
        if (std::abs(impulse.x - impulse.y) < 1e-3f) ++sameBothWays;
    }
    // With draws spread evenly over a range 14 wide, 150 of them all miss the outermost unit with
    // a chance of (13/14)^150, about 1.5 in 100,000.
    EXPECT_LT(low.x, -6.0f);
    EXPECT_LT(low.y, -6.0f);
    EXPECT_GT(high.x, 6.0f);
    EXPECT_GT(high.y, 6.0f);
    EXPECT_EQ(sameBothWays, 0) << "x and y are drawn apart";
}

TEST_F(DrillBlockTest, DebrisReturnsToThePoolAfterFourToSixSeconds) {
    player->SetDrillPower(50);
    Block& block = MakeBlock(Soil, {0, 0});
    Hit(block);
    FinishRebound(&block);
    const int thrown = CountCopies("Debris.1") + CountCopies("Debris.2") + CountCopies("Debris.3");
    ASSERT_GE(thrown, 2);
    // 3.8 s lies just short of the earliest return, and the further 3.0 s make 6.8 s, past the
    // latest.
    Seconds(3.8f);
    EXPECT_EQ(CountCopies("Debris.1") + CountCopies("Debris.2") + CountCopies("Debris.3"), thrown);
    Seconds(3.0f);
    EXPECT_EQ(CountCopies("Debris.1") + CountCopies("Debris.2") + CountCopies("Debris.3"), 0);
}

TEST_F(DrillBlockTest, SoundsPlayOnlyWithSoundEffectsOn) {
    for (const bool on : {false, true}) {
        Store().SetIsSFXOn(on);
        // Both sounds are silenced first, so a playing sound can only come from this round's
        // block.
        hitSound->Stop();
        destroySound->Stop();
        player->SetDrillPower(50);
        Block& block = MakeBlock(Soil, {on ? 5.0f : 0.0f, 0});
        cv::Ref<Block> alive = &block;
        Hit(block);
        // The hit sound is checked before the rebound ends, the destruction sound only after it.
        EXPECT_EQ(hitSound->IsPlaying(), on);
        FinishRebound(alive);
        EXPECT_FALSE(alive) << "destroyed either way";
        EXPECT_EQ(destroySound->IsPlaying(), on);
    }
}

}  // namespace
