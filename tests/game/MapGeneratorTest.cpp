#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Map/Block.h"
#include "Map/MapGenerator.h"
#include "scenes/MineTemplates.h"
#include "scenes/Scenes.h"
#include "physics/BoxCollider2D.h"
#include "physics/PhysicsWorld.h"
#include "render/SpriteRenderer.h"
#include "support/GameTest.h"

namespace {

using Map::Block;
using Map::MapGenerator;
using Map::MineGrid;

/// The mine as the game scene builds it, generated on the first frame.
class MapGeneratorTest : public cv::test::GameTest {
protected:
    MapGeneratorTest() {
        scenes::EnsureStore(engine);
        scenes::mine::RegisterTemplates(engine);
        cv::BuildScope scope(engine);
        generator = &engine.CreateObject("MapGenerator").AddComponent<MapGenerator>();
        scenes::mine::ConfigureMapGenerator(*generator);
    }

    std::string Dump() const {
        std::ostringstream out;
        generator->WriteKinds(out);
        return out.str();
    }

    cv::PhysicsWorld world{engine};
    MapGenerator* generator = nullptr;
};

constexpr int BorderCells = 2 * MineGrid::Rows + (MineGrid::Columns - 2) + (MineGrid::Columns - 2 - 5);

TEST_F(MapGeneratorTest, OnlyTheFiveElevatorBlocksAreShownAndSolid) {
    Step();
    int blocks = 0;
    std::vector<int> shownColumns;
    for (int x = 0; x < MineGrid::Columns; ++x) {
        for (int y = 0; y < MineGrid::Rows; ++y) {
            ASSERT_NE(generator->ObjectAt(x, y), nullptr) << x << "," << y;
            Block* b = generator->BlockAt(x, y).Get();
            EXPECT_EQ(b == nullptr, generator->IsBorderCoordinates(x, y)) << x << "," << y;
            if (!b) continue;
            ++blocks;
            const bool shown = b->spriteRenderer->Enabled();
            EXPECT_EQ(b->phCollider->Enabled(), shown);
            EXPECT_FALSE(b->reboundCollider->Enabled());
            if (shown) shownColumns.push_back(x + 100 * y);
        }
    }
    EXPECT_EQ(blocks, MineGrid::Columns * MineGrid::Rows - BorderCells);
    EXPECT_EQ(shownColumns, (std::vector<int>{48, 49, 50, 51, 52}));
    Step(2);
    // Only the border and the exposed blocks (solid and drill trigger) are in Box2D.
    EXPECT_EQ(world.FixtureCount(), BorderCells + 5 * 2);
}

struct NeighbourCase {
    int x, y;
    std::vector<std::pair<int, int>> cells;  // (-1, -1): an empty entry on the border
};

TEST_F(MapGeneratorTest, NeighbourListsInExposureOrder) {
    Step();
    const NeighbourCase cases[] = {
        {50, 1, {{50, 2}, {50, 0}, {51, 1}, {49, 1}}},
        {10, 1, {{10, 2}, {-1, -1}, {11, 1}, {9, 1}}},
        {1, 40, {{1, 41}, {2, 40}, {1, 39}}},
        {1, 1, {{2, 1}, {1, 2}}},
        {99, 78, {{-1, -1}, {99, 77}, {-1, -1}, {98, 78}}},
        {48, 0, {{49, 0}, {48, 1}}},
        {50, 0, {{51, 0}, {49, 0}, {50, 1}}},
        {52, 0, {{51, 0}, {52, 1}}},
    };
    for (const NeighbourCase& c : cases) {
        const std::vector<cv::Ref<Block>>& list = generator->BlockAt(c.x, c.y)->blockNeighbourCache;
        ASSERT_EQ(list.size(), c.cells.size()) << c.x << "," << c.y;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto [nx, ny] = c.cells[i];
            const cv::Ref<Block> expected = nx < 0 ? cv::Ref<Block>() : generator->BlockAt(nx, ny);
            EXPECT_TRUE(list[i] == expected) << c.x << "," << c.y << " entry " << i;
        }
    }
    // Border cells below row 78 and beside column 99 hold no block: those entries are empty.
    EXPECT_FALSE(generator->BlockAt(99, 79));
    EXPECT_FALSE(generator->BlockAt(100, 78));
}

TEST_F(MapGeneratorTest, DumpIsTheGridOfKindsRowByRow) {
    Step();
    std::istringstream lines(Dump());
    std::string line;
    int y = 0;
    while (std::getline(lines, line)) {
        ASSERT_LT(y, MineGrid::Rows);
        EXPECT_EQ(line.find("  "), std::string::npos) << "single spaces";
        std::istringstream numbers(line);
        int kind = 0, x = 0;
        while (numbers >> kind) {
            EXPECT_EQ(kind, generator->KindAt(x, y)) << x << "," << y;
            EXPECT_EQ(kind == MapGenerator::BorderKind, generator->IsBorderCoordinates(x, y)) << x << "," << y;
            if (y < 6 && kind >= 0) {
                EXPECT_TRUE(kind == 0 || kind == 3 || kind == 6 || kind == 9) << x << "," << y;
            }
            ++x;
        }
        EXPECT_EQ(x, MineGrid::Columns);
        ++y;
    }
    EXPECT_EQ(y, MineGrid::Rows);
}

TEST_F(MapGeneratorTest, SameSeedSameMine) {
    cv::Random::Seed(99);
    Step();
    const std::string first = Dump();
    std::set<int> kinds;
    for (int x = 0; x < MineGrid::Columns; ++x)
        for (int y = 0; y < MineGrid::Rows; ++y) kinds.insert(generator->KindAt(x, y));
    EXPECT_GE(kinds.size(), 13u) << "a whole mine shows nearly every kind";

    cv::Random::Seed(99);
    MapGenerator& again = engine.CreateObject("Again").AddComponent<MapGenerator>();
    scenes::mine::ConfigureMapGenerator(again);
    Step();
    std::ostringstream out;
    again.WriteKinds(out);
    EXPECT_EQ(out.str(), first);
}

}  // namespace
