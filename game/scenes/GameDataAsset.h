#pragma once
#include "DataBase/GameData.h"

namespace scenes {

/// The landing-choices asset as shipped: no planet chosen yet beyond the first, no upgrade.
DataBase::GameData ShippedGameData();

/// The landing-choices asset of this run (one run per process), alive for the whole run; it starts
/// as shipped.
DataBase::GameData& GameDataAsset();

}  // namespace scenes
