#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "Map/MineGrid.h"
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

namespace Map {

class Block;
class Dice;

/// Builds the mine on the scene's first frame: the planet's surface scenery, then one object per cell
/// of the 101 x 80 grid (border, or a block whose kind comes from the depth and column bands), links
/// each block to the neighbours it exposes, hides every block and shows the five under the elevator.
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

    /// Fills the grid with the draws of the dice (the game's random source on the first frame).
    void Generate(Dice& dice);
    /// Hides every block, shows the elevator's and gives each block its neighbours.
    void SetNeighbourBlocks();

    /// The object in a cell (border cells included); nullptr before generation or once destroyed.
    cv::SceneObject* ObjectAt(int x, int y) const;
    /// The block of an ordinary cell; empty for border cells and destroyed blocks.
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
    void AppendNeighbours(Block& blockData, int x, int y);

    // Column-major [x][y], as they are filled.
    std::vector<cv::Ref<cv::SceneObject>> _blocks;
    std::vector<cv::Ref<Block>> _blockData;
    std::vector<int8_t> _kinds;
};

}  // namespace Map
