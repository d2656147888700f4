/*
 * Pieces are spawned from the engine's pool, sent into the converter by a hand-made contact, and
 * followed until the wallet counts them and the pool takes them back. The tests watch the spring
 * joint, which ties a piece first to the miner and then to the converter, along with the wallet's
 * counters. Time matters: a touch only starts a conversion, and the count changes after a short
 * delay. Landing choices must be set before the scene is built.
 */
#include "Camera/CameraFocus.h"
#include "PlayerTestScene.h"
#include "Resource.h"
#include "ResourcesManager.h"
#include "core/Random.h"
#include "physics/RigidBody2D.h"
#include "physics/SpringJoint2D.h"
#include "render/LineRenderer.h"

namespace {

using cv::SceneObject;
using cv::Vec2;

class ResourceTest : public cv::test::PlayerTestScene {
protected:
    // Building here rather than in a constructor lets a derived fixture set its landing choices
    // first.
    void SetUp() override { BuildAndSettle(); }
    /// The miner starts inside the shelter; its entry (which moves every piece) is over afterwards.
    void BuildAndSettle() {
        Build();
        Step(5);
    }

    // The reference points into a pooled object. Once the piece has returned, a later spawn of the
    // same kind can hand out the same object.
    Resource& Spawn(const char* kind, Vec2 at = {3, -20}) {
        return *engine.Pool().Spawn(kind, at)->GetComponent<Resource>();
    }
    /// The converter's trigger touches the piece, as the physics step reports it.
    void IntoConverter(Resource& r) {
        SceneObject& converter = Named("Converter");
        cv::Contact2D contact;
        contact.otherTag = converter.Tag();
        contact.otherObject = &converter;
        // The piece's joint is connected to this body, so the contact has to carry it along with
        // the tag and the object.
        contact.otherBody = converter.GetComponent<cv::RigidBody2D>();
        engine.SendContact(r.Owner(), cv::ContactKind::TriggerEnter, contact);
    }
    ResourcesManager& Wallet() { return *ResourcesManager::Instance; }
    // Sums the three kinds, so a test can tell that nothing was added anywhere.
    int Counted() { return Wallet().GoldCount() + Wallet().RaspberylCount() + Wallet().SapphireCount(); }
};

TEST_F(ResourceTest, ASpawnedPieceHangsOnTheMiner) {
    Resource& r = Spawn("gold");
    Step();
    EXPECT_EQ(r.mSpringJoint->ConnectedBody(), Movement().rb.Get());
    EXPECT_EQ(r.mSpringJoint->Distance(), 2.0f);
    // The line needs both ends before index 1, the miner's end, can be read.
    ASSERT_EQ(r.lineRenderer->Points().size(), 2u);
    EXPECT_EQ(r.lineRenderer->Points()[1], TheMiner().GetTransform().Position());
}

struct KindCase {
    const char* kind;
    int gold, raspberyl, sapphire;
};

class ConversionTest : public ResourceTest, public ::testing::WithParamInterface<KindCase> {};

// The touch reties the joint at once, with distance 0 to pull the piece in. The count follows
// between 0.15 s and 0.22 s: at the first check the piece is still active and uncounted, at the
// second it is counted and idle in the pool.
TEST_P(ConversionTest, CountsItsKindAfterTheDelayAndReturnsToThePool) {
    Resource& r = Spawn(GetParam().kind);
    Step();
    IntoConverter(r);
    EXPECT_EQ(r.mSpringJoint->Distance(), 0.0f);
    EXPECT_EQ(r.mSpringJoint->ConnectedBody(), Named("Converter").GetComponent<cv::RigidBody2D>());
    EXPECT_EQ(r.Target(), &Named("Converter"));

    StepSeconds(0.15f);
    EXPECT_EQ(Counted(), 0);
    EXPECT_TRUE(r.Owner().ActiveSelf());
    StepSeconds(0.07f);
    EXPECT_EQ(Wallet().GoldCount(), GetParam().gold);
    EXPECT_EQ(Wallet().RaspberylCount(), GetParam().raspberyl);
    EXPECT_EQ(Wallet().SapphireCount(), GetParam().sapphire);
    EXPECT_FALSE(r.Owner().ActiveSelf());
    EXPECT_EQ(engine.Pool().IdleCount(GetParam().kind), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConversionTest,
                         ::testing::Values(KindCase{"gold", 1, 0, 0}, KindCase{"raspberyl", 0, 1, 0},
                                           KindCase{"sapphire", 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(ResourceTest, AnUnknownKindAddsNothingButStillReturns) {
    Resource& r = Spawn("gold");
    // Only the name used for counting changes; the piece itself still came from the gold pool.
    r.resourceName = "coal";
    Step();
    IntoConverter(r);
    StepSeconds(0.25f);
    EXPECT_EQ(Counted(), 0);
    EXPECT_FALSE(r.Owner().ActiveSelf());
}

TEST_F(ResourceTest, ARespawnedPieceHangsOnTheMinerAgain) {
    Resource& r = Spawn("sapphire");
    Step();
    IntoConverter(r);
    StepSeconds(0.25f);
    Resource& again = Spawn("sapphire");
    // Confirms that the pool reused the converted piece, so the checks below prove its old tie to
    // the converter was undone. No frame is stepped in between, so the reset belongs to the spawn.
    ASSERT_EQ(&again, &r);
    EXPECT_EQ(again.mSpringJoint->Distance(), 2.0f);
    EXPECT_EQ(again.mSpringJoint->ConnectedBody(), Movement().rb.Get());
    EXPECT_EQ(again.Target(), &TheMiner().Owner());
}

// Covers a piece in tow, one already converting and one back in the pool. The first two must move,
// while the idle one keeps its place.
TEST_F(ResourceTest, EnteringTheShelterMovesEverySpawnedPieceOntoTheConverter) {
    Resource& towed = Spawn("gold", {10, -30});
    Resource& waiting = Spawn("raspberyl", {1, -8});
    Resource& returned = Spawn("gold", {-10, -30});
    Step();
    IntoConverter(waiting);
    engine.Pool().Despawn(returned.Owner());

    CameraFocus::OnShelterEnter.Invoke();
    EXPECT_EQ(towed.GetTransform().Position(), Resource::RefinerPosition);
    EXPECT_EQ(waiting.GetTransform().Position(), Resource::RefinerPosition);
    EXPECT_EQ(returned.GetTransform().Position(), (Vec2{-10, -30}));
    // Being moved is not a converter contact, so the piece still has its towing distance.
    EXPECT_EQ(towed.mSpringJoint->Distance(), 2.0f);
}

class RefineryTest : public ResourceTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The upgrade is read on the first frame, which BuildAndSettle runs, so it must be set
        // before that call.
        landing.chosenUpgrade = GetParam();
        BuildAndSettle();
    }
};

TEST_P(RefineryTest, OnlyTheThirdUpgradeCountsAboutHalfThePiecesTwice) {
    constexpr int Pieces = 200;
    // A fixed seed gives the same draws on every run, so the bounds below cannot fail by chance.
    cv::Random::Seed(7);
    for (int i = 0; i < Pieces; ++i) {
        Resource& r = Spawn("gold");
        IntoConverter(r);
        // Longer than the conversion delay, so each piece is counted and returned before the next
        // is spawned.
        StepSeconds(0.25f);
    }
    // Every piece counts at least once, so the surplus is the number counted twice. A total of 300
    // would give 100, inside the open range from 80 to 120; the other choices must give exactly
    // 200.
    const int doubled = Wallet().GoldCount() - Pieces;
    if (GetParam() == 2) {
        EXPECT_GT(doubled, Pieces * 4 / 10);
        EXPECT_LT(doubled, Pieces * 6 / 10);
    } else {
        EXPECT_EQ(doubled, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Upgrades, RefineryTest, ::testing::Values(-1, 0, 1, 2));

}  // namespace
