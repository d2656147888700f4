#pragma once
#include <array>
#include <string_view>

/// The tips the player has met, kept in the preference store so they outlast launches.
class TipBook {
public:
    /// Preference: the keys of the tips met, comma-separated, in the order they were met.
    static constexpr const char* MetKey = "TipsMet";
    /// Every tip's localization key, in the quick tip's order.
    static constexpr std::array<std::string_view, 6> Tips{"TipMove", "TipDrill", "TipTow",
                                                          "TipShop", "TipDefend", "TipRepair"};

    /// Records the tip as met; a tip met before, or a key outside Tips, changes nothing.
    static void Meet(std::string_view tip);
    static bool Met(std::string_view tip);
};
