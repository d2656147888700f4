#pragma once
#include "DataBase/GameData.h"

namespace scenes {

/// The landing-choices asset as shipped, alive for the whole run.
DataBase::GameData& GameDataAsset();

}  // namespace scenes
