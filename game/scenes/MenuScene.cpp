#include "MenuScene.h"

#include "DataBase/DB.h"
#include "GameDataAsset.h"
#include "LanguageService.h"
#include "PresentationTemplates.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "core/Engine.h"

namespace scenes {

void BuildMenuScene(cv::Engine& engine) {
    BuildLanguageService(engine);
    // A second store created on a later visit removes itself and the first one stays.
    engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&GameDataAsset());
    engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
    BuildFrameRate(engine);
    BuildMusic(engine, false);
    BuildSfx(engine);
    BuildGraphicsQuality(engine);
}

}  // namespace scenes
