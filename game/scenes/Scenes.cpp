/*
 * Hands the engine its scene builders by name, then the templates, and can create the DataBase
 * object ahead of a scene unless DB::Access is already set.
 */
#include "Scenes.h"

#include "DataBase/DB.h"
#include "GalleryScene.h"
#include "GameDataAsset.h"
#include "MenuScene.h"
#include "GameScene.h"
#include "MineTemplates.h"
#include "MinerTemplates.h"
#include "core/Engine.h"

namespace scenes {

void RegisterAll(cv::Engine& engine) {
    engine.Scenes().Register("Menu", BuildMenuScene);
    engine.Scenes().Register("Game", BuildGameScene);
    engine.Scenes().Register("Gallery", BuildGalleryScene);
    mine::RegisterTemplates(engine);
    RegisterResourceTemplates(engine);
}

void EnsureStore(cv::Engine& engine) {
    if (DataBase::DB::Access) return;
    // Closes when the function returns, so the store is awake before the caller loads a scene.
    cv::BuildScope scope(engine);
    engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&GameDataAsset());
}

}  // namespace scenes
