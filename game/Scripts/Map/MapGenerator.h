#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Map/MineGrid.h"
#include "core/Behaviour.h"
#include "core/Math.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

namespace Map {

class Block;
class Dice;

/// Builds the mine on the scene's first frame: the planet's surface scenery, the kind of every cell of
/// the 101 x 80 grid (drawn from the depth and column bands), the border cells, and the five blocks
/// under the elevator. A buried cell is data only until a neighbour is destroyed; then its block is
/// built and shown, so only the border and the exposed shell of the mine have objects. It also runs
/// the rebounds of hit blocks, so that blocks hit together rebound in grid order.
class MapGenerator final : public cv::Behaviour {
public:
    /// The scene's generator; set at creation, empty once it is destroyed.
    static inline cv::Ref<MapGenerator> Instance;

    /// Map template names, one per planet index. A map template's root sits at the world origin; its
    /// scenery is placed in its children.
    std::vector<std::string> maps;
    /// Block template names by kind 0..14, then the border template last.
    std::vector<std::string> objects;
    /// Pictures (data paths) left in a dug-out cell, one per planet index.
    std::vector<std::string> backgroundTiles;
    /// World position of cell (0, 0); rows go down from startY.
    int startX = -50;
    int startY = 0;

    void Awake() override { Instance = this; }
    /// First frame: generation.
    void Start() override;

    /// The dug-out picture of the chosen planet.
    const std::string& GetBackground() const;

    bool IsBorderCoordinates(int x, int y) const { return Grid().IsBorderCoordinates(x, y); }
    static bool IsXOnShelterElevator(int worldX) { return MineGrid::IsXOnShelterElevator(worldX); }
    /// A kind for an ordinary cell, from the game's random source.
    static int ChooseBlock(int x, int y);
    static int ChooseRarityOfBlock(int blockType, int y);

    /// Fills the grid with the draws of the dice (the game's random source on the first frame), builds
    /// the border cells and exposes the elevator's, in the grid's cell order.
    void Generate(Dice& dice);
    /// What destroying the block does to the cells around it, in the grid's exposure order: a buried
    /// cell gets its block, built and shown; a shown block is shown again; border and dug-out cells
    /// are skipped. A block the generator did not build exposes nothing.
    void ExposeNeighbours(const Block& block);
    /// Runs the rebound of a block just hit (Block::PushMinerBack after Block::ReboundDelaySeconds,
    /// Block::EndRebound Block::ReboundSeconds later). Blocks hit in the same frame rebound together in
    /// grid order, columns left to right and each from the top: the physics reports a step's contacts
    /// in the order their colliders were made, which follows when each cell was exposed.
    void StartRebound(Block& block);

    /// The object in a cell: a border cell's, or an exposed or dug-out cell's (which keeps its object
    /// as a background tile); nullptr for a buried cell, before generation or once destroyed.
    cv::SceneObject* ObjectAt(int x, int y) const;
    /// The block of an exposed cell; empty for border, buried and dug-out cells.
    cv::Ref<Block> BlockAt(int x, int y) const;
    /// The kind a cell was given: 0..14, or BorderKind.
    int KindAt(int x, int y) const;
    static constexpr int BorderKind = -1;
    /// The grid of kinds: one row per line, top first, 101 numbers separated by single spaces,
    /// -1 for border cells.
    void WriteKinds(std::ostream& out) const;

private:
    MineGrid Grid() const { return MineGrid(startX); }
    static std::size_t Index(int x, int y) { return static_cast<std::size_t>(x) * MineGrid::Rows + y; }
    cv::Vec2 WorldPosition(Cell c) const;
    /// Builds a buried cell's block and shows it, or shows an exposed block again.
    void Expose(Cell c);
    using ReboundGroup = std::shared_ptr<std::vector<cv::Ref<Block>>>;
    cv::Routine Rebound(ReboundGroup group);

    // Column-major [x][y], as they are filled.
    std::vector<cv::Ref<cv::SceneObject>> _blocks;
    std::vector<cv::Ref<Block>> _blockData;
    std::vector<int8_t> _kinds;
    /// Whether a cell's object was made: false while it is buried.
    std::vector<bool> _built;
    /// The blocks hit in the frame _reboundFrame, which rebound together.
    ReboundGroup _rebounding;
    uint64_t _reboundFrame = 0;
};

}  // namespace Map
