/*
 * Assembles the playable game scene by calling the other builders in dependency order and wiring
 * together what they return. The miner rig supplies the canvas and camera that the defence world,
 * its interface, the in-game controls and the shop are built on. Canvas panels built later draw
 * over earlier ones, so the order of the calls also sets the layering. Key bindings come last
 * because they need buttons from several of these steps.
 */
#include "GameScene.h"

#include "AdditionalUIZoneShow.h"
#include "Camera/CameraShake.h"
#include "DefenceScene.h"
#include "EnemySystem/Wave.h"
#include "GameControls.h"
#include "GunSystem/BulletCountSystem.h"
#include "GunSystem/Gun.h"
#include "KeyBindings.h"
#include "LanguageService.h"
#include "MineTemplates.h"
#include "MinerTemplates.h"
#include "PlatformServices.h"
#include "Player.h"
#include "PresentationTemplates.h"
#include "RunStats.h"
#include "ShelterScenery.h"
#include "ShopInterface.h"
#include "Shelter.h"
#include "System/KeyShortcut.h"
#include "TimeManager.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "core/Engine.h"
#include "core/SceneObject.h"
#include "render/Camera.h"
#include "ui/Button.h"

namespace scenes {

void BuildGameScene(cv::Engine& engine) {
    RunStats::Reset();  // each game is a run of its own
    BuildLanguageService(engine);
    engine.CreateObject("VeskCacheEntry").AddComponent<QRV::Global::Cache::VeskCacheEntry>();
    BuildFrameRate(engine);
    BuildMusic(engine, true);
    BuildGraphicsQuality(engine);
    BuildPlatformServices(engine);
    mine::BuildMine(engine);
    BuildShelterScenery(engine);
    const MinerRig rig = BuildMinerAndEconomy(engine);

    const DefenceWorld world = BuildDefenceWorld(engine, *rig.camera->GetComponent<CameraShake>());
    BuildEdgeMarkers(engine, *rig.canvas, *world.wave, *rig.camera->GetComponent<cv::Camera>());
    const DefenceDisplays displays = BuildDefenceInterface(engine, *rig.canvas, world);
    // The zone comes with the miner rig, before these displays exist, so its references are filled
    // in here.
    rig.uiZone->hpBar = displays.hpBar;
    rig.uiZone->bulletCountText = displays.bulletCountText;

    // Needs the defence interface's game-over window: a restart button not yet in it would be
    // neither repositioned nor bound to Enter.
    const GameControls controls = BuildGameControls(engine, *rig.canvas, *world.shelter->gameOverPanel);
    // The shop draws over everything else, and while it is open neither slow motion nor the pause and
    // tip buttons may lift its freeze.
    const ShopHandles shop =
        BuildShopInterface(engine, *rig.canvas,
                           {rig.player, rig.improvementsButton->GetComponent<cv::Button>(),
                            {controls.overlay, &controls.timeManager->Owner()}});
    // Esc closes the open shop before it would pause.
    auto& escape = controls.escapeKey->buttons;
    // Earlier entries win, so the order becomes shop close, archive back, tip OK, resume,
    // game-over menu, pause.
    escape.insert(escape.begin(), shop.closeButton);

    BuildKeyBindings(engine, {rig.improvementsButton, rig.battleModeButton, rig.player->disableBattleButton,
                              world.gun->controlButtons, world.magazine->goldRefreshButton,
                              world.magazine->raspberylRefreshButton, displays.hpBar});
}

}  // namespace scenes
