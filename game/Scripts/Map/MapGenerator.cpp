#include "Map/MapGenerator.h"

#include <ostream>

#include "DataBase/DB.h"
#include "Map/Block.h"
#include "Map/BlockKindTable.h"
#include "Map/RandomDice.h"
#include "core/Engine.h"

namespace Map {

void MapGenerator::Start() {
    RandomDice dice;
    Generate(dice);
}

const std::string& MapGenerator::GetBackground() const {
    return backgroundTiles.at(static_cast<std::size_t>(DataBase::DB::Access->gameData->ChosenPlanet()));
}

int MapGenerator::ChooseBlock(int x, int y) {
    RandomDice dice;
    return BlockKindTable::ChooseBlock(x, y, dice);
}

int MapGenerator::ChooseRarityOfBlock(int blockType, int y) {
    RandomDice dice;
    return BlockKindTable::ChooseRarityOfBlock(blockType, y, dice);
}

void MapGenerator::Generate(Dice& dice) {
    cv::Engine& engine = GetEngine();
    const int planet = DataBase::DB::Access->gameData->ChosenPlanet();
    engine.Instantiate(maps.at(static_cast<std::size_t>(planet)), {0.0f, 0.0f});

    constexpr std::size_t cells = std::size_t{MineGrid::Columns} * MineGrid::Rows;
    _blocks.assign(cells, {});
    _blockData.assign(cells, {});
    _kinds.assign(cells, BorderKind);
    const MineGrid grid = Grid();
    const std::string& border = objects.back();
    for (int x = 0; x < MineGrid::Columns; ++x) {
        for (int y = 0; y < MineGrid::Rows; ++y) {
            const cv::Vec2 at{static_cast<float>(startX + x), static_cast<float>(startY - y)};
            const std::size_t i = Index(x, y);
            if (grid.IsBorderCoordinates(x, y)) {
                _blocks[i] = engine.Instantiate(border, at);
                continue;
            }
            const int kind = BlockKindTable::ChooseRarityOfBlock(BlockKindTable::ChooseBlock(x, y, dice), y, dice);
            cv::SceneObject* copy = engine.Instantiate(objects.at(static_cast<std::size_t>(kind)), at);
            _blocks[i] = copy;
            _blockData[i] = copy ? copy->GetComponent<Block>() : nullptr;
            _kinds[i] = static_cast<int8_t>(kind);
        }
    }
    SetNeighbourBlocks();
}

void MapGenerator::SetNeighbourBlocks() {
    const MineGrid grid = Grid();
    // Column 0, column 100 and row 79 are all border.
    for (int x = 1; x < MineGrid::LastColumn; ++x) {
        for (int y = 0; y < MineGrid::LastRow; ++y) {
            // Border cells hold no block data; their template carries no Block.
            Block* block = _blockData[Index(x, y)].Get();
            if (block) block->BlockDisable();
            if (!block || grid.IsBorderCoordinates(x, y)) continue;
            if (y == 0) block->BlockEnable();
            AppendNeighbours(*block, x, y);
        }
    }
}

void MapGenerator::AppendNeighbours(Block& blockData, int x, int y) {
    for (const Cell& c : Grid().Neighbours(x, y)) blockData.blockNeighbourCache.push_back(_blockData[Index(c.x, c.y)]);
}

cv::SceneObject* MapGenerator::ObjectAt(int x, int y) const {
    return _blocks.empty() ? nullptr : _blocks[Index(x, y)].Get();
}

cv::Ref<Block> MapGenerator::BlockAt(int x, int y) const { return _blockData.empty() ? nullptr : _blockData[Index(x, y)]; }

int MapGenerator::KindAt(int x, int y) const { return _kinds.empty() ? BorderKind : _kinds[Index(x, y)]; }

void MapGenerator::WriteKinds(std::ostream& out) const {
    for (int y = 0; y < MineGrid::Rows; ++y) {
        for (int x = 0; x < MineGrid::Columns; ++x) {
            if (x > 0) out << ' ';
            out << KindAt(x, y);
        }
        out << '\n';
    }
}

}  // namespace Map
