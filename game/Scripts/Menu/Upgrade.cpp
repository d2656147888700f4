#include "Upgrade.h"

#include <string>

#include "DataBase/DB.h"
#include "Localization/LocalizationManager.h"
#include "core/SceneObject.h"
#include "ui/Image.h"

namespace Menu {

void Upgrade::Start() {
    _languageService = Localization::LocalizationManager::Instance;
    _languageService->OnLanguageChanged.Subscribe({*this, &Upgrade::UpdateDescription});
    UpdateDescription();
    isAvailable = upgradeID == -1 || DataBase::DB::Access->GetUpgradeReachedStatus(upgradeID);
    if (lockObj) lockObj->SetActive(!isAvailable);
}

void Upgrade::OnDestroy() {
    if (auto* service = _languageService.Get()) service->OnLanguageChanged.Unsubscribe({*this, &Upgrade::UpdateDescription});
}

void Upgrade::ActivateUpgrade() { outline->SetActive(true); }

void Upgrade::DeactivateUpgrade() { outline->SetActive(false); }

const std::string& Upgrade::GetIcon() const { return image->Picture(); }

void Upgrade::UpdateDescription() {
    description = Localization::LocalizationManager::Instance->GetLocalizedValue("U" + std::to_string(upgradeID + 1));
}

}  // namespace Menu
