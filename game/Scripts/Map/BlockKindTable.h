#pragma once

namespace Map {

class Dice;

/// Depth bands of the mine's rows.
enum class RowBand { Surface, A, B, C, D, Bottom };
/// Column bands of the mine.
enum class ColumnBand { K1, K2, K3, K4, K5, K6 };

/// Which block kind a cell gets: a base kind from the depth and column bands, then perhaps a
/// resource-bearing variant. Kinds index the map generator's block templates: 0, 1, 2 the base
/// rocks, +3, +6, +9 their gold, raspberyl and sapphire veins, 12 to 14 the geodes.
class BlockKindTable {
public:
    static constexpr int KindCount = 15;

    static RowBand RowBandOf(int y);
    static ColumnBand ColumnBandOf(int x);

    /// A kind for an ordinary cell, drawing as the cell's bands ask.
    static int ChooseBlock(int x, int y, Dice& dice);
    /// The final kind: base kinds 0, 1, 2 may become a vein variant (rarer ones only deeper for
    /// soil); the geodes stay, without a draw.
    static int ChooseRarityOfBlock(int blockType, int y, Dice& dice);
};

}  // namespace Map
