#include "GameScene.h"

#include "MineTemplates.h"
#include "Scenes.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "core/Engine.h"

namespace scenes {

void BuildGameScene(cv::Engine& engine) {
    EnsureStore(engine);
    engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
    mine::BuildMine(engine);
}

}  // namespace scenes
