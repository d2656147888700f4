#include "Scenes.h"

#include "DataBase/DB.h"
#include "GameDataAsset.h"
#include "MenuScene.h"
#include "GameScene.h"
#include "MineTemplates.h"
#include "core/Engine.h"

namespace scenes {

void RegisterAll(cv::Engine& engine) {
    engine.Scenes().Register("Menu", BuildMenuScene);
    engine.Scenes().Register("Game", BuildGameScene);
    mine::RegisterTemplates(engine);
}

void EnsureStore(cv::Engine& engine) {
    if (DataBase::DB::Access) return;
    cv::BuildScope scope(engine);
    engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&GameDataAsset());
}

}  // namespace scenes
