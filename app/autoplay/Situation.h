#pragma once
#include <vector>

#include "KnownGrid.h"
#include "PurchasePolicy.h"
#include "core/Math.h"

namespace app::autoplay {

/// An attacker in sight: where it is and how it moves, as seen over the last looks.
struct Foe {
    cv::Vec2 at;
    cv::Vec2 velocity;  // world units per second
};

/// What the player can see of a running game at one moment: the mine as far as it has been in
/// view, the miner, the wallet and its cargo, the day's clock, the attackers on screen, the turret
/// and the shelter, the shop.
struct Situation {
    KnownGrid grid{0, 0};
    cv::Vec2 miner;
    bool battleMode = false;
    int drillPower = 1;
    float minerSpeed = 4.0f;  // world units per second
    Resources wallet;
    /// Pieces of ore on the miner's lines, not yet at the converter.
    int cargo = 0;
    float daySecondsLeft = 0.0f;
    bool alert = false;
    int day = 1;
    int enemiesAlive = 0;
    /// Attackers on screen long enough to be noticed.
    std::vector<Foe> enemies;
    cv::Vec2 gunHub;
    float gunDegrees = 0.0f;
    float gunTurnDegrees = 2.0f;
    int magazine = 0;
    float shelterHp = 0.0f;
    float shelterMaxHp = 0.0f;
    bool shelterFallen = false;
    /// The next improvement of every chain not yet bought out.
    std::vector<Offer> offers;
};

}  // namespace app::autoplay
