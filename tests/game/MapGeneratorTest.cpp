#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Map/Block.h"
#include "Map/BlockKindTable.h"
#include "Map/MapGenerator.h"
#include "Map/RandomDice.h"
#include "scenes/MineTemplates.h"
#include "scenes/Scenes.h"
#include "physics/BoxCollider2D.h"
#include "physics/PhysicsWorld.h"
#include "render/SpriteRenderer.h"
#include "support/GameTest.h"

namespace {

using Map::Block;
using Map::BlockKindTable;
using Map::ColumnBand;
using Map::MapGenerator;
using Map::MineGrid;
using Map::RowBand;

/// The mine as the game scene builds it, generated on the first frame.
class MapGeneratorTest : public cv::test::GameTest {
protected:
    MapGeneratorTest() {
        scenes::mine::RegisterTemplates(engine);
        AddGenerator();
    }

    void AddGenerator() {
        scenes::EnsureStore(engine);
        cv::BuildScope scope(engine);
        generator = &engine.CreateObject("MapGenerator").AddComponent<MapGenerator>();
        scenes::mine::ConfigureMapGenerator(*generator);
    }
    /// Drops the last mine and generates a fresh one from the seed on the next first frame.
    void GenerateAnew(uint32_t seed) {
        engine.DestroyAll();
        AddGenerator();
        cv::Random::Seed(seed);
        Step();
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

TEST_F(MapGeneratorTest, OnlyTheBorderAndTheFiveElevatorBlocksAreBuilt) {
    Step();
    int border = 0;
    std::vector<int> shownColumns;
    for (int x = 0; x < MineGrid::Columns; ++x) {
        for (int y = 0; y < MineGrid::Rows; ++y) {
            Block* b = generator->BlockAt(x, y).Get();
            if (generator->IsBorderCoordinates(x, y)) {
                EXPECT_NE(generator->ObjectAt(x, y), nullptr) << x << "," << y;
                EXPECT_EQ(b, nullptr) << x << "," << y;
                ++border;
                continue;
            }
            if (!b) {
                EXPECT_EQ(generator->ObjectAt(x, y), nullptr) << "a buried cell has no object: " << x << "," << y;
                continue;
            }
            EXPECT_TRUE(b->spriteRenderer->Enabled());
            EXPECT_TRUE(b->phCollider->Enabled());
            EXPECT_FALSE(b->reboundCollider->Enabled());
            shownColumns.push_back(x + 100 * y);
        }
    }
    EXPECT_EQ(border, BorderCells);
    EXPECT_EQ(shownColumns, (std::vector<int>{48, 49, 50, 51, 52}));
    Step(2);
    // Only the border and the exposed blocks (solid and drill trigger) are in Box2D.
    EXPECT_EQ(world.FixtureCount(), BorderCells + 5 * 2);
}

struct NeighbourCase {
    int x, y;
    std::vector<Map::Cell> cells;
};

// Border cells are listed where they fall; exposing one does nothing.
TEST_F(MapGeneratorTest, NeighboursInExposureOrder) {
    const NeighbourCase cases[] = {
        {50, 1, {{50, 2}, {50, 0}, {51, 1}, {49, 1}}},
        {10, 1, {{10, 2}, {10, 0}, {11, 1}, {9, 1}}},
        {1, 40, {{1, 41}, {2, 40}, {1, 39}}},
        {1, 1, {{2, 1}, {1, 2}}},
        {99, 78, {{99, 79}, {99, 77}, {100, 78}, {98, 78}}},
        {48, 0, {{49, 0}, {48, 1}}},
        {50, 0, {{51, 0}, {49, 0}, {50, 1}}},
        {52, 0, {{51, 0}, {52, 1}}},
        {0, 40, {}},
        {10, 0, {}},
    };
    const MineGrid grid(generator->startX);
    for (const NeighbourCase& c : cases) EXPECT_EQ(grid.Neighbours(c.x, c.y), c.cells) << c.x << "," << c.y;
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

// Columns left to right, each from the top down, ChooseBlock before ChooseRarityOfBlock: taking the
// same draws in that order gives every cell its kind, and each built cell's copy is its kind's
// template at its own column and row. A mirrored column or row draws from another band's recipe or
// stands in another place.
TEST_F(MapGeneratorTest, EachCellHoldsTheKindDrawnForItsOwnColumnAndRow) {
    constexpr uint32_t Seed = 31;
    cv::Random::Seed(Seed);
    Step();
    cv::Random::Seed(Seed);
    Map::RandomDice dice;
    int misplaced = 0, wrongKind = 0, wrongCopy = 0, built = 0;
    for (int x = 0; x < MineGrid::Columns; ++x) {
        for (int y = 0; y < MineGrid::Rows; ++y) {
            const bool border = generator->IsBorderCoordinates(x, y);
            const int kind =
                border ? MapGenerator::BorderKind
                       : BlockKindTable::ChooseRarityOfBlock(BlockKindTable::ChooseBlock(x, y, dice), y, dice);
            if (generator->KindAt(x, y) != kind) ++wrongKind;
            const cv::SceneObject* cell = generator->ObjectAt(x, y);
            if (!cell) continue;
            ++built;
            const cv::Vec2 expected{static_cast<float>(generator->startX + x), static_cast<float>(generator->startY - y)};
            if (cell->GetTransform().Position() != expected) ++misplaced;
            const std::string& copy = border ? generator->objects.back() : generator->objects.at(static_cast<std::size_t>(kind));
            if (cell->TemplateName() != copy) ++wrongCopy;
        }
    }
    EXPECT_EQ(built, BorderCells + 5);
    EXPECT_EQ(misplaced, 0);
    EXPECT_EQ(wrongKind, 0);
    EXPECT_EQ(wrongCopy, 0);
}

/// FNV-1a over the text.
uint64_t Fingerprint(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The grids of a few seeds, as every release has drawn them: a change to the recipes, the draw order
// or the walk over the cells gives other mines for the same seeds.
TEST_F(MapGeneratorTest, KindsOfAFewSeedsKeepTheirFingerprints) {
    const std::pair<uint32_t, uint64_t> cases[] = {
        {1, 0x244daddd61be7ff3ull},
        {2, 0xa3e09a57bae0b35aull},
        {3, 0x6c19ffd96cb0206aull},
    };
    for (const auto& [seed, fingerprint] : cases) {
        GenerateAnew(seed);
        EXPECT_EQ(Fingerprint(Dump()), fingerprint) << "seed " << seed << ": 0x" << std::hex << Fingerprint(Dump());
    }
}

// --- kind frequencies ------------------------------------------------------------------------------

/// Chances of each kind.
using Shares = std::map<int, double>;

Shares Certain(int kind) { return {{kind, 1.0}}; }
/// "d(n)": each of 0..n-1 alike.
Shares Die(int n) {
    Shares s;
    for (int k = 0; k < n; ++k) s[k] = 1.0 / n;
    return s;
}
/// "d(1, 3)": stone or basalt alike.
const Shares HardRock{{1, 0.5}, {2, 0.5}};
/// "d(n)=0 -> first; else rest".
Shares OneIn(int n, const Shares& first, const Shares& rest) {
    Shares s;
    for (const auto& [kind, p] : first) s[kind] += p / n;
    for (const auto& [kind, p] : rest) s[kind] += p * (n - 1) / n;
    return s;
}
Shares OneIn(int n, int first, const Shares& rest) { return OneIn(n, Certain(first), rest); }

constexpr int Soil = 0, Stone = 1, Basalt = 2, GoldGeode = 12, RaspberylGeode = 13, SapphireGeode = 14;

/// The base kind of a cell of the bands, by the game's recipe table.
Shares BaseRecipe(RowBand rows, ColumnBand columns) {
    using C = ColumnBand;
    switch (rows) {
        case RowBand::Surface: return Certain(Soil);
        case RowBand::Bottom: return Certain(Basalt);
        case RowBand::A:
            switch (columns) {
                case C::K1: return Die(2);
                case C::K2: return OneIn(2, Soil, Die(2));
                case C::K3:
                case C::K6: return OneIn(50, GoldGeode, OneIn(2, Soil, Die(3)));
                case C::K4:
                case C::K5: return OneIn(30, GoldGeode, Die(2));
            }
            break;
        case RowBand::B:
            switch (columns) {
                case C::K1: return OneIn(20, RaspberylGeode, Die(2));
                case C::K2: return OneIn(3, Stone, Die(3));
                case C::K3: return OneIn(3, Soil, Die(3));
                default: return Die(2);
            }
        case RowBand::C:
            switch (columns) {
                case C::K1: return OneIn(20, RaspberylGeode, Die(2));
                case C::K2: return OneIn(15, GoldGeode, HardRock);
                case C::K3: return OneIn(20, RaspberylGeode, OneIn(4, HardRock, Die(3)));
                case C::K4:
                case C::K6: return OneIn(20, SapphireGeode, Die(3));
                case C::K5: return OneIn(5, RaspberylGeode, Die(3));
            }
            break;
        case RowBand::D:
            switch (columns) {
                case C::K1: return OneIn(15, SapphireGeode, HardRock);
                case C::K2: return OneIn(5, RaspberylGeode, OneIn(10, HardRock, Die(3)));
                case C::K3:
                case C::K6: return OneIn(10, SapphireGeode, OneIn(3, HardRock, Die(3)));
                case C::K4: return OneIn(15, RaspberylGeode, HardRock);
                case C::K5: return OneIn(15, GoldGeode, HardRock);
            }
            break;
    }
    return {};
}

/// Soil veins depend on the depth: gold anywhere, raspberyl from row 3, sapphire from row 5.
enum class VeinRows { Top, Upper, Deep };
VeinRows VeinRowsOf(int y) { return y < 3 ? VeinRows::Top : y < 5 ? VeinRows::Upper : VeinRows::Deep; }

/// The final kind of a cell of the base kind, by the game's vein recipe.
Shares VeinRecipe(int base, VeinRows rows) {
    switch (base) {
        case Soil:
            if (rows == VeinRows::Top) return OneIn(40, 3, Certain(Soil));
            if (rows == VeinRows::Upper) return OneIn(40, 3, OneIn(100, 6, Certain(Soil)));
            return OneIn(40, 3, OneIn(100, 6, OneIn(250, 9, Certain(Soil))));
        case Stone: return OneIn(35, 4, OneIn(80, 7, OneIn(200, 10, Certain(Stone))));
        case Basalt: return OneIn(20, 5, OneIn(60, 8, OneIn(150, 11, Certain(Basalt))));
    }
    return {};
}

/// How often each kind turned up among some cells.
struct Tally {
    std::map<int, int> counts;
    int cells = 0;
    void Add(int kind) {
        ++counts[kind];
        ++cells;
    }
};

/// Every kind seen, and every kind the recipe allows, within five standard deviations of its
/// binomial count; a kind the recipe never gives must not appear at all.
void ExpectShares(const Tally& seen, const Shares& expected, const std::string& where) {
    std::set<int> kinds;
    for (const auto& [kind, n] : seen.counts) kinds.insert(kind);
    for (const auto& [kind, p] : expected) kinds.insert(kind);
    for (const int kind : kinds) {
        const auto e = expected.find(kind);
        const double p = e == expected.end() ? 0.0 : e->second;
        const auto c = seen.counts.find(kind);
        const int count = c == seen.counts.end() ? 0 : c->second;
        const double mean = seen.cells * p;
        const double tolerance = 5.0 * std::sqrt(seen.cells * p * (1.0 - p)) + 1e-9;
        EXPECT_NEAR(count, mean, tolerance) << where << ", kind " << kind << " in " << seen.cells << " cells";
    }
}

const char* Name(RowBand b) {
    constexpr const char* names[] = {"surface", "A", "B", "C", "D", "bottom"};
    return names[static_cast<int>(b)];
}

// Over many seeded mines each band's cells take each base kind (a vein counts as its rock) as often
// as the band's recipe gives it, and each rock its veins as often as the vein recipe does.
TEST_F(MapGeneratorTest, KindsTurnUpAsOftenAsTheirBandsRecipeGives) {
    constexpr int Mines = 40;
    std::map<std::pair<RowBand, ColumnBand>, Tally> bases;
    std::map<std::pair<int, VeinRows>, Tally> veins;
    for (uint32_t seed = 1; seed <= Mines; ++seed) {
        GenerateAnew(seed);
        for (int x = 0; x < MineGrid::Columns; ++x) {
            for (int y = 0; y < MineGrid::Rows; ++y) {
                if (generator->IsBorderCoordinates(x, y)) continue;
                const int kind = generator->KindAt(x, y);
                const bool geode = kind >= GoldGeode;
                const int base = geode ? kind : kind % 3;
                bases[{BlockKindTable::RowBandOf(y), BlockKindTable::ColumnBandOf(x)}].Add(base);
                if (!geode) veins[{base, VeinRowsOf(y)}].Add(kind);
            }
        }
    }
    ASSERT_EQ(bases.size(), 36u) << "every pair of bands has cells";
    for (const auto& [bands, tally] : bases)
        ExpectShares(tally, BaseRecipe(bands.first, bands.second),
                     std::string("rows ") + Name(bands.first) + ", columns K" + std::to_string(static_cast<int>(bands.second) + 1));
    for (const auto& [key, tally] : veins)
        ExpectShares(tally, VeinRecipe(key.first, key.second),
                     "veins of rock " + std::to_string(key.first) + ", rows " + std::to_string(static_cast<int>(key.second)));
}

}  // namespace
