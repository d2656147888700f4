#include "TipWatch.h"

#include "EnemySystem/Wave.h"
#include "Improvements.h"
#include "RunStats.h"
#include "Shelter.h"
#include "TipBook.h"

namespace {
bool AnyImprovementBought() {
    const Improvements* shop = Improvements::Instance.Get();
    if (!shop) return false;
    for (std::string_view kind : Improvements::Kinds)
        if (shop->BoughtCount(kind) > 0) return true;
    return false;
}
}  // namespace

void TipWatch::Start() { TipBook::Meet("TipMove"); }

void TipWatch::Update() {
    if (RunStats::BlocksDestroyed() > 0) TipBook::Meet("TipDrill");
    if (RunStats::ResourcesConverted() > 0) TipBook::Meet("TipTow");
    if (AnyImprovementBought()) TipBook::Meet("TipShop");
    if (const EnemySystem::Wave* wave = EnemySystem::Wave::Instance.Get(); wave && wave->EnemiesCount() > 0)
        TipBook::Meet("TipDefend");
    if (const Shelter* shelter = Shelter::Instance.Get(); shelter && shelter->Hp() < shelter->defaultHp)
        TipBook::Meet("TipRepair");
}
