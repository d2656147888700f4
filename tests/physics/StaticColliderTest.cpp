// A row of static blocks, as in the mine: each keeps its own box, kind and filter among its
// neighbours, and one moved by code moves alone.
#include <algorithm>

#include "PhysicsTest.h"

namespace cv {
namespace {

using test::PhysicsTest;

constexpr uint16_t Shots = 0x0004;
constexpr uint16_t Walls = 0x0001;
constexpr Vec2 CrateSize{0.5f, 0.5f};
constexpr float RestingY = 0.75f;  // a crate on a block at y = 0

struct NeighbourCase {
    const char* name;
    float x;          // the block the crate drops onto, in a row of solid blocks at y = 0
    bool trigger;
    bool filteredOut; // outside the crate's categories
    const char* heard;  // what the block hears first, or nullptr
    bool lands;
};

void PrintTo(const NeighbourCase& c, std::ostream* os) { *os << c.name; }

class StaticNeighbourTest : public PhysicsTest, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(StaticNeighbourTest, EachBlockOfARowKeepsItsOwnKindAndFilter) {
    const NeighbourCase& c = GetParam();
    for (int x = -6; x <= 10; ++x) {
        if (static_cast<float>(x) == c.x) continue;
        Box("Block", {static_cast<float>(x), 0});
    }
    BoxCollider2D& target = Box("Target", {c.x, 0}, {1, 1}, c.trigger);
    if (c.filteredOut) {
        target.SetCategory(Shots);
        target.SetCollidesWith(static_cast<uint16_t>(~Walls));
    }
    Log(target.Owner());
    BoxCollider2D& crate = Box("Crate", {c.x, 2}, CrateSize);
    Body(crate.Owner(), RigidBodyType2D::Dynamic);

    Seconds(1.5f);

    const float y = crate.GetTransform().Position().y;
    if (c.lands)
        EXPECT_NEAR(y, RestingY, 0.05f) << "rests on the block";
    else
        EXPECT_LT(y, -2.0f) << "fell through";
    const std::vector<std::string> entries = EntriesOf("Target");
    if (c.heard) {
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.front(), std::string(c.heard) + ":Crate");
    } else {
        EXPECT_TRUE(entries.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Row, StaticNeighbourTest,
    ::testing::Values(NeighbourCase{"SolidAmongSolids", 3.0f, false, false, "collide", true},
                      NeighbourCase{"SolidInTheNextSquare", 9.0f, false, false, "collide", true},
                      NeighbourCase{"SolidLeftOfTheOrigin", -5.0f, false, false, "collide", true},
                      NeighbourCase{"TriggerAmongSolids", 3.0f, true, false, "enter", false},
                      NeighbourCase{"FilteredOutAmongSolids", 3.0f, false, true, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, AStaticBlockMovedByCodeMovesAloneOutOfItsRow) {
    std::vector<BoxCollider2D*> row;
    for (int x = 0; x < 5; ++x) row.push_back(&Box("Block", {static_cast<float>(x), 0}));
    Steps(1);
    row[2]->GetTransform().SetPosition({2, -3});
    BoxCollider2D& overGap = Box("OverGap", {2, 2}, CrateSize);
    Body(overGap.Owner(), RigidBodyType2D::Dynamic);
    BoxCollider2D& overNeighbour = Box("OverNeighbour", {1, 2}, CrateSize);
    Body(overNeighbour.Owner(), RigidBodyType2D::Dynamic);

    Seconds(2.0f);

    EXPECT_NEAR(overGap.GetTransform().Position().y, RestingY - 3.0f, 0.05f) << "lands on the block where it went";
    EXPECT_NEAR(overNeighbour.GetTransform().Position().y, RestingY, 0.05f) << "the neighbour stayed";
}

}  // namespace
}  // namespace cv
