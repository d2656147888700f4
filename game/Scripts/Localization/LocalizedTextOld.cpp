/*
 * Keeps a label's text in step with the language service: Start takes both references and
 * subscribes, each language change then runs UpdateText, and OnDestroy ends the subscription.
 */
#include "LocalizedTextOld.h"

#include <stdexcept>

#include "LocalizationManager.h"
#include "core/SceneObject.h"

namespace Localization {

void LocalizedTextOld::Start() {
    _localizationManager = LocalizationManager::Instance;
    _text = GetComponent<cv::Text>();
    LocalizationManager* service = Service();
    if (!service) throw std::logic_error("no language service in the scene for the label \"" + key + "\"");
    service->OnLanguageChanged.Subscribe({*this, &LocalizedTextOld::UpdateText});
    // Comes after the subscription, so if a missing key makes this first update throw, the label
    // still follows later language changes.
    UpdateText();
}

void LocalizedTextOld::OnDestroy() {
    if (LocalizationManager* service = Service())
        service->OnLanguageChanged.Unsubscribe({*this, &LocalizedTextOld::UpdateText});
}

void LocalizedTextOld::UpdateText() {
    cv::Text* label = Label();
    LocalizationManager* service = Service();
    if (!label || !service) return;
    label->SetText(service->GetLocalizedValue(key));
}

LocalizationManager* LocalizedTextOld::Service() const { return _localizationManager.Get(); }

}  // namespace Localization
