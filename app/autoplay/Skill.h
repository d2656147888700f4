#pragma once
#include <optional>
#include <string>

namespace app::autoplay {

/// How well the built-in player plays: the numbers of one profile, a measuring stick for the game's
/// difficulty (the game is tuned to the profiles, never the other way round).
struct Skill {
    /// Seconds from an attacker's coming on screen to the player's noticing it.
    double reactionSeconds = 0.5;
    /// The aim is off by up to this much either way, degrees.
    float aimSpreadDegrees = 3.0f;
    /// Rows of the mine the player digs in, from the top; nullopt: all of them.
    std::optional<int> rows;
    /// Pieces of ore towed before heading home: drawn per game between these.
    int fewestTowed = 8;
    int mostTowed = 16;
    /// Buys one improvement per visit to the console, the cheapest it can pay; else every step it
    /// can pay, the earliest first.
    bool oneCheapBuyPerVisit = false;
    /// Repairs only once the shelter is below this; nullopt: once a whole repair is missing.
    std::optional<float> repairBelowHp;

    /// The profile of that name (novice, regular, expert); nullopt for any other.
    static std::optional<Skill> Named(const std::string& name);
};

}  // namespace app::autoplay
