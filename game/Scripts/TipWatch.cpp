/*
 * Polls the run's state each frame and passes every situation it finds to Note, which hands a tip
 * to TipBook once per instance and then returns early through _noted.
 */
#include "TipWatch.h"

#include <algorithm>

#include "EnemySystem/Wave.h"
#include "Improvements.h"
#include "RunStats.h"
#include "Shelter.h"

namespace {
// Without a shop in the scene this reads as nothing bought.
bool AnyImprovementBought() {
    const Improvements* shop = Improvements::Instance.Get();
    if (!shop) return false;
    for (std::string_view kind : Improvements::Kinds)
        if (shop->BoughtCount(kind) > 0) return true;
    return false;
}
}  // namespace

void TipWatch::Start() { Note("TipMove"); }

void TipWatch::Update() {
    if (RunStats::BlocksDestroyed() > 0) Note("TipDrill");
    if (RunStats::ResourcesConverted() > 0) Note("TipTow");
    if (AnyImprovementBought()) Note("TipShop");
    if (const EnemySystem::Wave* wave = EnemySystem::Wave::Instance.Get(); wave && wave->EnemiesCount() > 0)
        Note("TipDefend");
    // Compares with the default hit points, so the tip counts from the first point lost.
    if (const Shelter* shelter = Shelter::Instance.Get(); shelter && shelter->Hp() < shelter->defaultHp)
        Note("TipRepair");
}

void TipWatch::Note(std::string_view tip) {
    const auto index = static_cast<std::size_t>(std::find(TipBook::Tips.begin(), TipBook::Tips.end(), tip) -
                                                TipBook::Tips.begin());
    // A key outside Tips gives the index Tips.size(), for which at() throws.
    if (_noted.at(index)) return;
    TipBook::Meet(tip);
    _noted[index] = true;
}
