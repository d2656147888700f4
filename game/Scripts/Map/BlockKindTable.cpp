/*
 * Draws block kinds in two stages. ChooseBlock reduces a cell to a row band and a column band and
 * lets that band's recipe pick a base rock or a geode; ChooseRarityOfBlock may then add a vein
 * offset to a base rock. Nothing is kept between calls except the state of the given Dice. How
 * many draws a cell takes depends on its earlier results, so adding or reordering a draw changes
 * what later cells get from the same sequence.
 */
#include "Map/BlockKindTable.h"

#include "Map/Dice.h"

namespace Map {
namespace {

constexpr int Soil = 0, Stone = 1, Basalt = 2;
constexpr int GoldGeode = 12, RaspberylGeode = 13, SapphireGeode = 14;

/// Reads a recipe such as "d(50)=0 -> 12; d(2)=0 -> 0; else d(3)" left to right.
class Recipe {
public:
    explicit Recipe(Dice& dice) : dice_(dice) {}
    /// One in n.
    bool OneIn(int n) { return dice_.Range(0, n) == 0; }
    int Below(int n) { return dice_.Range(0, n); }
    /// 1 or 2: stone or basalt, never soil.
    int HardRock() { return dice_.Range(1, 3); }

private:
    // Borrowed: the dice must outlive the recipe, which lasts for one choice.
    Dice& dice_;
};

bool InBandARows(int y) { return y < 16 || (y >= 51 && y <= 55) || y == 61 || y == 62; }

int BandA(ColumnBand column, Recipe& r) {
    switch (column) {
        case ColumnBand::K1: return r.Below(2);
        // Soil comes out at 1/2 + 1/2 * 1/2 = 3/4 and stone at 1/4.
        case ColumnBand::K2: return r.OneIn(2) ? Soil : r.Below(2);
        case ColumnBand::K3:
        case ColumnBand::K6: return r.OneIn(50) ? GoldGeode : r.OneIn(2) ? Soil : r.Below(3);
        case ColumnBand::K4:
        case ColumnBand::K5: return r.OneIn(30) ? GoldGeode : r.Below(2);
    }
    return Soil;
}

int BandB(ColumnBand column, Recipe& r) {
    switch (column) {
        case ColumnBand::K1: return r.OneIn(20) ? RaspberylGeode : r.Below(2);
        // Stone gets 1/3 + 2/3 * 1/3 = 5/9, soil and basalt 2/9 each.
        case ColumnBand::K2: return r.OneIn(3) ? Stone : r.Below(3);
        case ColumnBand::K3: return r.OneIn(3) ? Soil : r.Below(3);
        default: return r.Below(2);
    }
}

int BandC(ColumnBand column, Recipe& r) {
    switch (column) {
        case ColumnBand::K1: return r.OneIn(20) ? RaspberylGeode : r.Below(2);
        case ColumnBand::K2: return r.OneIn(15) ? GoldGeode : r.HardRock();
        case ColumnBand::K3:
            if (r.OneIn(20)) return RaspberylGeode;
            // Only the second branch can give soil, so it makes up 3/4 * 1/3 = 1/4 of the cells
            // that are not geodes.
            return r.OneIn(4) ? r.HardRock() : r.Below(3);
        case ColumnBand::K4:
        case ColumnBand::K6: return r.OneIn(20) ? SapphireGeode : r.Below(3);
        case ColumnBand::K5: return r.OneIn(5) ? RaspberylGeode : r.Below(3);
    }
    return Soil;
}

int BandD(ColumnBand column, Recipe& r) {
    switch (column) {
        case ColumnBand::K1: return r.OneIn(15) ? SapphireGeode : r.HardRock();
        case ColumnBand::K2:
            if (r.OneIn(5)) return RaspberylGeode;
            return r.OneIn(10) ? r.HardRock() : r.Below(3);
        case ColumnBand::K3:
        case ColumnBand::K6:
            if (r.OneIn(10)) return SapphireGeode;
            return r.OneIn(3) ? r.HardRock() : r.Below(3);
        case ColumnBand::K4: return r.OneIn(15) ? RaspberylGeode : r.HardRock();
        case ColumnBand::K5: return r.OneIn(15) ? GoldGeode : r.HardRock();
    }
    return Soil;
}

}  // namespace

RowBand BlockKindTable::RowBandOf(int y) {
    // Rows 51..55 and 61..62 lie among deeper bands but are band A; the tests run in this order.
    if (y < 6) return RowBand::Surface;
    if (InBandARows(y)) return RowBand::A;
    if (y <= 30) return RowBand::B;
    if (y <= 48 || (y >= 63 && y <= 65)) return RowBand::C;
    if (y > 75) return RowBand::Bottom;
    // What is left: rows 49, 50, 56 to 60 and 66 to 75.
    return RowBand::D;
}

ColumnBand BlockKindTable::ColumnBandOf(int x) {
    if (x <= 3 || (x >= 52 && x <= 70)) return ColumnBand::K1;
    if ((x >= 4 && x <= 17) || (x >= 26 && x <= 37)) return ColumnBand::K2;
    if (x >= 18 && x <= 20) return ColumnBand::K3;
    if (x >= 21 && x <= 25) return ColumnBand::K4;
    if (x >= 38 && x <= 51) return ColumnBand::K5;
    // The ranges above cover everything up to column 70, so this is column 71 and beyond.
    return ColumnBand::K6;
}

int BlockKindTable::ChooseBlock(int x, int y, Dice& dice) {
    Recipe r(dice);
    const ColumnBand column = ColumnBandOf(x);
    switch (RowBandOf(y)) {
        // Surface and Bottom cells take no draw at this stage; the rarity stage still draws for
        // them.
        case RowBand::Surface: return Soil;
        case RowBand::A: return BandA(column, r);
        case RowBand::B: return BandB(column, r);
        case RowBand::C: return BandC(column, r);
        case RowBand::D: return BandD(column, r);
        case RowBand::Bottom: return Basalt;
    }
    return Soil;
}

int BlockKindTable::ChooseRarityOfBlock(int blockType, int y, Dice& dice) {
    Recipe r(dice);
    // Offsets added to the base kind, so a raspberyl vein in stone is 1 + 6 = 7.
    constexpr int Gold = 3, Raspberyl = 6, Sapphire = 9;
    switch (blockType) {
        case Soil:
            if (r.OneIn(40)) return Soil + Gold;
            // The depth checks sit between the draws: rows 0 to 2 stop after the gold draw, rows 3
            // and 4 after the raspberyl one.
            if (y < 3) return Soil;
            if (r.OneIn(100)) return Soil + Raspberyl;
            if (y < 5) return Soil;
            return r.OneIn(250) ? Soil + Sapphire : Soil;
        case Stone:
            if (r.OneIn(35)) return Stone + Gold;
            if (r.OneIn(80)) return Stone + Raspberyl;
            return r.OneIn(200) ? Stone + Sapphire : Stone;
        case Basalt:
            if (r.OneIn(20)) return Basalt + Gold;
            // Reached only when gold failed, so the real chance is 19/20 * 1/60, about 1.6 %.
            if (r.OneIn(60)) return Basalt + Raspberyl;
            return r.OneIn(150) ? Basalt + Sapphire : Basalt;
        default: return blockType;
    }
}

}  // namespace Map
