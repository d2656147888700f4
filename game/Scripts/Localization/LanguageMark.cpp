/*
 * Enables the mark while the service's current language equals this object's name; Start refreshes
 * once itself because the load in the service's Awake may have told its subscribers before this
 * one joined.
 */
#include "LanguageMark.h"

#include "LocalizationManager.h"
#include "core/SceneObject.h"
#include "ui/Outline.h"

namespace Localization {

void LanguageMark::Start() {
    _languageService = LocalizationManager::Instance;
    _languageService->OnLanguageChanged.Subscribe({*this, &LanguageMark::Refresh});
    Refresh();
}

void LanguageMark::OnDestroy() {
    if (auto* service = _languageService.Get()) service->OnLanguageChanged.Unsubscribe({*this, &LanguageMark::Refresh});
}

void LanguageMark::Refresh() {
    const LocalizationManager* service = _languageService.Get();
    if (service && mark) mark->SetEnabled(service->CurrentLanguage() == Name());
}

}  // namespace Localization
