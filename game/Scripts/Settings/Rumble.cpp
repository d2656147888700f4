/*
 * Turns game jolts into haptics requests, with Ask as the single gate that checks the player's
 * switch.
 */
#include "Settings/Rumble.h"

#include <cmath>

#include "DataBase/DB.h"
#include "ui/Haptics.h"

void Rumble::ShelterHit() { Ask(HitLow, HitHigh, HitMilliseconds); }

// Rounds to whole milliseconds: 0.25 s becomes 250.
void Rumble::Drilling(float seconds) { Ask(DrillLow, DrillHigh, static_cast<int>(std::lround(seconds * 1000.0f))); }

void Rumble::Ask(float low, float high, int milliseconds) {
    const DataBase::DB* store = DataBase::DB::Access.Get();
    // Without a store nothing rumbles.
    if (!store || !store->IsRumbleOn()) return;
    cv::Haptics::Device().Rumble(low, high, milliseconds);
}
