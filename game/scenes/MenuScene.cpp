#include "MenuScene.h"

#include "DataBase/DB.h"
#include "GameDataAsset.h"
#include "core/Engine.h"

namespace scenes {

void BuildMenuScene(cv::Engine& engine) {
    // A second store created on a later visit removes itself and the first one stays.
    engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&GameDataAsset());
}

}  // namespace scenes
