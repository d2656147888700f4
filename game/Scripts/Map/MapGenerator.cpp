/*
 * Generates the mine as data and turns buried cells into objects as they are uncovered. Start runs
 * Generate, which fills parallel arrays addressed by Index: object, block, kind and whether the
 * cell was built. A destroyed block calls ExposeNeighbours; Expose builds a buried cell the first
 * time and afterwards only shows its block again. Blocks hit in one frame share a group that a
 * single routine takes through the rebound. The cell accessors also answer before generation, but
 * their coordinates must lie inside the grid.
 */
#include "Map/MapGenerator.h"

#include <algorithm>
#include <ostream>

#include "DataBase/DB.h"
#include "Map/Block.h"
#include "Map/BlockKindTable.h"
#include "Map/RandomDice.h"
#include "core/Engine.h"
#include "core/Time.h"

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
    // The walk below overwrites this for ordinary cells only, so border cells keep it and Expose
    // skips them.
    _kinds.assign(cells, BorderKind);
    _built.assign(cells, false);
    const MineGrid grid = Grid();
    const std::string& border = objects.back();
    // The elevator's blocks are built in their place in this walk, so their colliders enter the
    // physics in the same order among the border's as when every cell had its object.
    for (int x = 0; x < MineGrid::Columns; ++x) {
        for (int y = 0; y < MineGrid::Rows; ++y) {
            const std::size_t i = Index(x, y);
            if (grid.IsBorderCoordinates(x, y)) {
                _blocks[i] = engine.Instantiate(border, WorldPosition({x, y}));
                _built[i] = true;
                continue;
            }
            // The base kind is an argument of the rarity call, so its draws come first; border
            // cells take none.
            _kinds[i] = static_cast<int8_t>(
                BlockKindTable::ChooseRarityOfBlock(BlockKindTable::ChooseBlock(x, y, dice), y, dice));
            // Needs the kind stored just above. Border cells have already been skipped, so in row
            // 0 only the elevator's cells get here.
            if (y == 0) Expose({x, y});
        }
    }
}

cv::Vec2 MapGenerator::WorldPosition(Cell c) const {
    // With startX = -50 and startY = 0, cell (3, 2) lies at (-47, -2).
    return {static_cast<float>(startX + c.x), static_cast<float>(startY - c.y)};
}

void MapGenerator::Expose(Cell c) {
    const std::size_t i = Index(c.x, c.y);
    if (_kinds[i] == BorderKind) return;
    if (!_built[i]) {
        _built[i] = true;
        cv::SceneObject* copy = GetEngine().Instantiate(objects.at(static_cast<std::size_t>(_kinds[i])), WorldPosition(c));
        Block* block = copy ? copy->GetComponent<Block>() : nullptr;
        _blocks[i] = copy;
        _blockData[i] = block;
        if (!block) return;
        block->cell = c;
        // Hidden first, like a buried block: its colliders keep the place in the physics' queue they
        // took at creation, and the drill trigger comes on a frame after the solid collider.
        block->BlockDisable();
    }
    // Empty for a dug-out cell, whose block has destroyed itself, so its background tile is left
    // alone.
    if (Block* block = _blockData[i].Get()) block->BlockEnable();
}

void MapGenerator::ExposeNeighbours(const Block& block) {
    const Cell c = block.cell;
    if (BlockAt(c.x, c.y).Get() != &block) return;
    for (const Cell& neighbour : Grid().Neighbours(c.x, c.y)) Expose(neighbour);
}

void MapGenerator::StartRebound(Block& block) {
    const uint64_t frame = cv::Time::FrameCount();
    if (_rebounding && _reboundFrame == frame) {
        // The waiting routine shares this vector and reads it only after its delay, so late
        // arrivals are included.
        _rebounding->emplace_back(&block);
        return;
    }
    // A new vector rather than a cleared one: an earlier group's routine still needs its own for
    // 0.01 + 0.055 = 0.065 seconds.
    _rebounding = std::make_shared<std::vector<cv::Ref<Block>>>(1, cv::Ref<Block>(&block));
    _reboundFrame = frame;
    StartRoutine(Rebound(_rebounding));
}

cv::Routine MapGenerator::Rebound(ReboundGroup group) {
    co_await cv::WaitSeconds{Block::ReboundDelaySeconds};
    std::stable_sort(group->begin(), group->end(), [](const cv::Ref<Block>& a, const cv::Ref<Block>& b) {
        const Cell ca = a ? a->cell : Cell{}, cb = b ? b->cell : Cell{};
        // Columns count first, so cell (4, 9) goes before (5, 1); equal cells stay in hit order.
        return ca.x != cb.x ? ca.x < cb.x : ca.y < cb.y;
    });
    for (const cv::Ref<Block>& b : *group)
        if (Block* block = b.Get()) block->PushMinerBack();
    co_await cv::WaitSeconds{Block::ReboundSeconds};
    // Each Ref is resolved again, since a block may have gone during the wait.
    for (const cv::Ref<Block>& b : *group)
        if (Block* block = b.Get()) block->EndRebound();
}

cv::SceneObject* MapGenerator::ObjectAt(int x, int y) const {
    return _blocks.empty() ? nullptr : _blocks[Index(x, y)].Get();
}

cv::Ref<Block> MapGenerator::BlockAt(int x, int y) const { return _blockData.empty() ? nullptr : _blockData[Index(x, y)]; }

int MapGenerator::KindAt(int x, int y) const { return _kinds.empty() ? BorderKind : _kinds[Index(x, y)]; }

void MapGenerator::WriteKinds(std::ostream& out) const {
    // Rows form the outer loop, against the column-major storage, so that each line is one depth.
    for (int y = 0; y < MineGrid::Rows; ++y) {
        for (int x = 0; x < MineGrid::Columns; ++x) {
            if (x > 0) out << ' ';
            out << KindAt(x, y);
        }
        out << '\n';
    }
}

}  // namespace Map
