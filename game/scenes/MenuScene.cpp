/*
 * Assembles the menu scene in one pass: services first, then music and sound effects, the
 * backdrop, and last the interface, which receives the audio source looked up on the sound-effects
 * object.
 */
#include "MenuScene.h"

#include "DataBase/DB.h"
#include "GameDataAsset.h"
#include "LanguageService.h"
#include "MenuBackdrop.h"
#include "MenuInterface.h"
#include "PlatformServices.h"
#include "PresentationTemplates.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "audio/AudioSource.h"
#include "core/Engine.h"

namespace scenes {

void BuildMenuScene(cv::Engine& engine) {
    BuildLanguageService(engine);
    // A second store created on a later visit removes itself and the first one stays.
    engine.CreateObject("DataBase").AddComponent<DataBase::DB>(&GameDataAsset());
    engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
    BuildPlatformServices(engine);
    BuildFrameRate(engine);
    BuildMusic(engine, false);
    // Built ahead of the interface, which needs this object's audio source as an argument.
    cv::SceneObject& sfx = BuildSfx(engine);
    BuildGraphicsQuality(engine);
    BuildMenuBackdrop(engine);
    BuildMenuInterface(engine, sfx.GetComponent<cv::AudioSource>());
}

}  // namespace scenes
