#include "GameScene.h"

#include "MineTemplates.h"
#include "MinerTemplates.h"
#include "ShelterScenery.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "core/Engine.h"

namespace scenes {

void BuildGameScene(cv::Engine& engine) {
    engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
    mine::BuildMine(engine);
    BuildShelterScenery(engine);
    BuildMinerAndEconomy(engine);
}

}  // namespace scenes
