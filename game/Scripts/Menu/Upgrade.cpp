/*
 * Ties an entry's description to the current language and its lock to the stored unlock flag.
 * Start subscribes UpdateDescription to language changes and OnDestroy removes that same
 * subscription. LandingSettings reads the resulting description and availability when the entry is
 * clicked or taken.
 */
#include "Upgrade.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "DataBase/DB.h"
#include "Localization/LocalizationManager.h"
#include "core/SceneObject.h"
#include "ui/Image.h"

namespace Menu {

namespace {
/// "U" + (upgradeID + 1): the no-upgrade entry reads U0, upgrades 0, 1 and 2 read U1, U2 and U3.
constexpr std::array<const char*, 4> DescriptionKeys{"U0", "U1", "U2", "U3"};
}  // namespace

void Upgrade::Start() {
    _languageService = Localization::LocalizationManager::Instance;
    _languageService->OnLanguageChanged.Subscribe({*this, &Upgrade::UpdateDescription});
    UpdateDescription();
    // The -1 test comes first, so the no-upgrade entry never asks the store for a flag at index
    // -1.
    isAvailable = upgradeID == -1 || DataBase::DB::Access->GetUpgradeReachedStatus(upgradeID);
    if (lockObj) lockObj->SetActive(!isAvailable);
}

void Upgrade::OnDestroy() {
    // The reference is empty when the entry is destroyed before its Start ran, and then there is
    // nothing to unsubscribe.
    if (auto* service = _languageService.Get()) service->OnLanguageChanged.Unsubscribe({*this, &Upgrade::UpdateDescription});
}

void Upgrade::ActivateUpgrade() { outline->SetActive(true); }

void Upgrade::DeactivateUpgrade() { outline->SetActive(false); }

const std::string& Upgrade::GetIcon() const { return image->Picture(); }

void Upgrade::UpdateDescription() {
    // An ID below -1 wraps to a huge unsigned value, so the single comparison below rejects both
    // ends of the range.
    const auto entry = static_cast<std::size_t>(upgradeID + 1);
    if (entry >= DescriptionKeys.size()) throw std::out_of_range("no description for upgrade " + std::to_string(upgradeID));
    description = Localization::LocalizationManager::Instance->GetLocalizedValue(DescriptionKeys[entry]);
}

}  // namespace Menu
