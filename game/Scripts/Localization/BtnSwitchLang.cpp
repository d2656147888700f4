/*
 * Turns a click on a language button into a language switch, passing the button's own name to the
 * shared language service.
 */
#include "BtnSwitchLang.h"

#include <stdexcept>

#include "LocalizationManager.h"
#include "core/SceneObject.h"

namespace Localization {

void BtnSwitchLang::OnButtonClick() {
    LocalizationManager* service = LocalizationManager::Instance.Get();
    if (!service) throw std::logic_error("no language service for the language button \"" + Name() + "\"");
    service->SetCurrentLanguage(Name());
}

}  // namespace Localization
