// A buried cell of the mine is only data until a neighbour is destroyed: digging a generated mine
// with a drill through the physics builds exactly the cells it exposes, as their kinds' templates.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Camera/CameraFocus.h"
#include "MineTestScene.h"
#include "Map/Block.h"
#include "Map/MapGenerator.h"
#include "Map/MineGrid.h"
#include "core/Random.h"
#include "physics/BoxCollider2D.h"
#include "physics/RigidBody2D.h"
#include "render/SpriteRenderer.h"

namespace {

using Map::Block;
using Map::Cell;
using Map::MineGrid;
using CellSet = std::set<std::pair<int, int>>;

/// A mine generated from seed 3 and a drill strong enough to destroy any block with one hit.
class MineExposureTest : public cv::test::MineTestScene {
protected:
    MineExposureTest() : MineTestScene(Mine::Generated) {
        cv::Random::Seed(3);
        Step(2);  // generation, then the elevator's drill triggers
        player->SetDrillPower(100);
    }

    /// Cells with an object: the border, exposed blocks and dug-out tiles.
    CellSet BuiltCells() const {
        CellSet cells;
        for (int x = 0; x < MineGrid::Columns; ++x)
            for (int y = 0; y < MineGrid::Rows; ++y)
                if (generator->ObjectAt(x, y)) cells.insert({x, y});
        return cells;
    }

    /// Rests a drill on the cell's block until the block is destroyed, then lets the exposed blocks'
    /// drill triggers come on.
    void Dig(Cell c) {
        const cv::Ref<Block> block = generator->BlockAt(c.x, c.y);
        ASSERT_TRUE(block) << c.x << "," << c.y << " is not exposed";
        cv::SceneObject& drill = engine.CreateObject("Drill");
        drill.SetTag("Drill");
        drill.GetTransform().SetPosition(block->GetTransform().Position());
        drill.AddComponent<cv::RigidBody2D>().SetBodyType(cv::RigidBodyType2D::Kinematic);
        cv::BoxCollider2D& bit = drill.AddComponent<cv::BoxCollider2D>();
        bit.SetSize({0.2f, 0.2f});  // within the cell: it meets no neighbour's trigger
        bit.SetTrigger(true);
        for (int i = 0; i < 30 && block; ++i) Step();
        engine.Destroy(drill);
        ASSERT_FALSE(block) << c.x << "," << c.y << " was not destroyed";
        Step(2);
    }

    /// Strength and picture of a fresh copy of the kind's template.
    std::pair<int16_t, std::string> Intact(int kind) {
        cv::SceneObject* copy = engine.Instantiate(generator->objects.at(static_cast<std::size_t>(kind)), {500, 500});
        const Block& b = *copy->GetComponent<Block>();
        std::pair<int16_t, std::string> intact{b.strength, b.spriteRenderer->Picture()};
        engine.Destroy(*copy);
        return intact;
    }
};

struct DigCase {
    Cell dug;
    CellSet built;     // cells that get their block
    int shownAgain;    // exposed neighbours enabled once more
};

// Dug one after another: a dug-out neighbour and the border are skipped, a shown one is shown again.
TEST_F(MineExposureTest, DiggingBuildsExactlyTheNewlyExposedCells) {
    const DigCase digs[] = {
        {{50, 0}, {{50, 1}}, 2},                    // (51, 0), (49, 0) were shown already
        {{50, 1}, {{50, 2}, {51, 1}, {49, 1}}, 0},  // (50, 0) is dug out
        {{48, 0}, {{48, 1}}, 1},                    // beside the border: (49, 0) again
        {{49, 1}, {{49, 2}}, 2},                    // (49, 0) and (48, 1); (50, 1) is dug out
    };
    for (const DigCase& d : digs) {
        SCOPED_TRACE(std::to_string(d.dug.x) + "," + std::to_string(d.dug.y));
        const CellSet before = BuiltCells();
        const std::size_t listeners = CameraFocus::OnShelterEnter.Count();
        Dig(d.dug);
        CellSet added;
        for (const auto& cell : BuiltCells())
            if (!before.contains(cell)) added.insert(cell);
        EXPECT_EQ(added, d.built);
        // Each enabling registers once; the destroyed block took its own registrations away.
        EXPECT_EQ(CameraFocus::OnShelterEnter.Count(), listeners + d.built.size() + d.shownAgain - 1);
        for (const auto& [x, y] : d.built) {
            const Block* b = generator->BlockAt(x, y).Get();
            ASSERT_NE(b, nullptr) << x << "," << y;
            const int kind = generator->KindAt(x, y);
            const auto [strength, picture] = Intact(kind);
            EXPECT_EQ(b->Owner().TemplateName(), generator->objects.at(static_cast<std::size_t>(kind))) << x << "," << y;
            EXPECT_EQ(b->GetTransform().Position(),
                      cv::Vec2(static_cast<float>(generator->startX + x), static_cast<float>(generator->startY - y)));
            EXPECT_EQ(b->strength, strength) << x << "," << y;
            EXPECT_EQ(b->DefaultStrength(), strength) << x << "," << y;
            EXPECT_EQ(b->spriteRenderer->Picture(), picture) << "uncracked " << x << "," << y;
            EXPECT_TRUE(b->spriteRenderer->Enabled() && b->phCollider->Enabled() && b->triggerCollider->Enabled());
            EXPECT_FALSE(b->reboundCollider->Enabled());
        }
    }
}

struct SameFrameCase {
    Cell firstHit, secondHit;
    Cell builtFirst, builtSecond;  // the cells below them, exposed when they are destroyed
};

// The physics reports a step's contacts in the order their colliders were made; blocks hit in one
// frame still rebound, and so are destroyed, in grid order: columns left to right.
TEST_F(MineExposureTest, BlocksHitInOneFrameReboundInGridOrder) {
    const SameFrameCase cases[] = {
        {{51, 0}, {49, 0}, {49, 1}, {51, 1}},
        {{48, 0}, {52, 0}, {48, 1}, {52, 1}},
    };
    for (const SameFrameCase& c : cases) {
        Hit(*generator->BlockAt(c.firstHit.x, c.firstHit.y));
        Hit(*generator->BlockAt(c.secondHit.x, c.secondHit.y));
        StepSeconds(0.2f);
        const auto& objects = engine.Objects();
        const auto at = [&](Cell cell) {
            return std::find_if(objects.begin(), objects.end(),
                                [&](const auto& o) { return o.get() == generator->ObjectAt(cell.x, cell.y); });
        };
        ASSERT_NE(at(c.builtFirst), objects.end());
        ASSERT_NE(at(c.builtSecond), objects.end());
        EXPECT_LT(at(c.builtFirst), at(c.builtSecond)) << c.firstHit.x << " hit first";
    }
}

struct BorderCase {
    const char* side;
    Cell start;
    cv::Vec2 velocity;
};

// Nothing inside but the border: a miner-sized body pushed at each side for two seconds stays in.
TEST_F(MineExposureTest, TheBorderHoldsABodyInside) {
    const BorderCase cases[] = {
        {"left", {1, 40}, {-8, 0}},
        {"right", {99, 40}, {8, 0}},
        {"bottom", {30, 78}, {0, -8}},
        {"top", {10, 1}, {0, 8}},
    };
    constexpr float Half = 0.4f;
    const float left = generator->startX + 0.5f, right = generator->startX + MineGrid::LastColumn - 0.5f;
    const float top = generator->startY - 0.5f, bottom = generator->startY - MineGrid::LastRow + 0.5f;
    for (const BorderCase& c : cases) {
        cv::SceneObject& body = engine.CreateObject("Body");
        body.GetTransform().SetPosition(
            {static_cast<float>(generator->startX + c.start.x), static_cast<float>(generator->startY - c.start.y)});
        cv::RigidBody2D& rb = body.AddComponent<cv::RigidBody2D>();
        rb.SetGravityScale(0.0f);
        body.AddComponent<cv::BoxCollider2D>().SetSize({2 * Half, 2 * Half});
        for (int i = 0; i < 120; ++i) {
            rb.SetVelocity(c.velocity);
            Step();
        }
        const cv::Vec2 p = body.GetTransform().Position();
        EXPECT_GE(p.x - Half, left - 0.05f) << c.side;
        EXPECT_LE(p.x + Half, right + 0.05f) << c.side;
        EXPECT_LE(p.y + Half, top + 0.05f) << c.side;
        EXPECT_GE(p.y - Half, bottom - 0.05f) << c.side;
        engine.Destroy(body);
    }
}

}  // namespace
