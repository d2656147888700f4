/*
 * Gathers the state of a finished or running game into one JSON object, without changing the game.
 * The run's own figures and the counters always go in; each game service is then asked for through
 * its static accessor, and its part is added only if the pointer is not null. A reader of the
 * report must therefore test whether a key is there before using it.
 */
#include "RunReport.h"

#include "DataBase/DB.h"
#include "EnemySystem/Wave.h"
#include "GunSystem/BulletCountSystem.h"
#include "GunSystem/Gun.h"
#include "Improvements.h"
#include "Localization/LocalizationManager.h"
#include "Player.h"
#include "ResourcesManager.h"
#include "RunStats.h"
#include "Shelter.h"
#include "core/Engine.h"
#include "scenes/GameDataAsset.h"
#include "scenes/PlatformServices.h"

namespace app {

nlohmann::json RunReport::Describe(const cv::Engine& engine, const Run& run) {
    // The optional is tested, not the number in it: a seed of 0 is reported as 0, and only a run
    // without a seed gives null. The key is there either way.
    nlohmann::json report = {
        {"scene", engine.ActiveSceneName()},
        {"frames", run.frames},
        {"seconds", run.seconds},
        {"seed", run.seed ? nlohmann::json(*run.seed) : nlohmann::json(nullptr)},
        {"scenes", run.scenes},
        {"timeScale", engine.GetTime().timeScale},
        {"planet", scenes::GameDataAsset().ChosenPlanet()},
        {"upgrade", scenes::GameDataAsset().chosenUpgrade},
        {"adsShown", scenes::AdsShown()},
        {"remindersScheduled", scenes::RemindersScheduled()},
        {"blocksDestroyed", RunStats::BlocksDestroyed()},
        {"resourcesConverted", RunStats::ResourcesConverted()},
        {"enemiesKilled", RunStats::EnemiesKilled()},
        {"killsOffScreen", RunStats::KillsOffScreen()},
        {"shotsFired", RunStats::ShotsFired()},
        {"shotsHit", RunStats::ShotsHit()},
        {"accuracyPercent", RunStats::AccuracyPercent()},
    };
    // Made an object explicitly, because a default json value is null and would stay null if there
    // were no kinds to add.
    nlohmann::json converted = nlohmann::json::object();
    for (std::string_view kind : RunStats::ResourceKinds) converted[std::string(kind)] = RunStats::ResourcesConverted(kind);
    report["resourcesConvertedByKind"] = converted;
    if (const ResourcesManager* wallet = ResourcesManager::Instance.Get())
        report["wallet"] = {{"gold", wallet->GoldCount()},
                            {"raspberyl", wallet->RaspberylCount()},
                            {"sapphire", wallet->SapphireCount()}};
    if (const Player* player = Player::Instance.Get()) {
        const cv::Vec2 at = player->GetTransform().Position();
        report["player"] = {{"x", at.x}, {"y", at.y}, {"battleMode", player->BattleMode()},
                            {"drillPower", player->DrillPower()}};
    }
    // The same shape as the converted resources: one key per kind, with kinds never bought listed
    // at whatever count the shop gives, so the keys do not depend on the purchases.
    if (const Improvements* shop = Improvements::Instance.Get()) {
        nlohmann::json bought = nlohmann::json::object();
        for (std::string_view kind : Improvements::Kinds) bought[std::string(kind)] = shop->BoughtCount(kind);
        report["improvements"] = bought;
    }
    // These three go at the top level of the report, not under a key of their own.
    if (const EnemySystem::Wave* wave = EnemySystem::Wave::Instance.Get()) {
        report["day"] = wave->Difficult();
        report["daysSurvived"] = wave->DaysSurvived();
        report["enemiesAlive"] = wave->EnemiesCount();
    }
    if (const Shelter* shelter = Shelter::Instance.Get())
        report["shelter"] = {{"hp", shelter->Hp()}, {"maxHp", shelter->defaultHp}, {"fallen", shelter->IsFallen()}};
    if (const GunSystem::Gun* gun = GunSystem::Gun::Instance.Get()) {
        report["gun"] = {{"damage", gun->Damage()}, {"speed", gun->speed}, {"reloadTime", gun->reloadTime}};
        // The magazine is looked up on the gun's own object, so it can be reported only when there
        // is a gun, and is left out when that object has no such component.
        if (const auto* magazine = gun->Owner().GetComponent<GunSystem::BulletCountSystem>())
            report["magazine"] = magazine->BulletCount();
    }
    if (const DataBase::DB* store = DataBase::DB::Access.Get()) {
        report["maxSurviveDays"] = store->MaxSurviveDays();
        // Becomes a JSON array, not an object: the position in it, 0 to 2, is the upgrade number
        // that was asked about.
        report["upgradesReached"] = {store->GetUpgradeReachedStatus(0), store->GetUpgradeReachedStatus(1),
                                     store->GetUpgradeReachedStatus(2)};
        report["settings"] = {{"music", store->IsMusicOn()}, {"sound", store->IsSFXOn()},
                              {"graphicsQuality", store->GraphicsQuality()}};
    }
    if (const auto* texts = Localization::LocalizationManager::Instance.Get()) {
        report["language"] = texts->CurrentLanguage();
    }
    return report;
}

}  // namespace app
