#include "GameScene.h"

#include "LanguageService.h"
#include "MineTemplates.h"
#include "PresentationTemplates.h"
#include "MinerTemplates.h"
#include "ShelterScenery.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "core/Engine.h"

namespace scenes {

void BuildGameScene(cv::Engine& engine) {
    BuildLanguageService(engine);
    engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
    BuildFrameRate(engine);
    BuildMusic(engine, true);
    BuildGraphicsQuality(engine);
    mine::BuildMine(engine);
    BuildShelterScenery(engine);
    BuildMinerAndEconomy(engine);
}

}  // namespace scenes
