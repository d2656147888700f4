/*
 * Writes two messages in turn into the text on its own object, looking up each translation at the
 * moment it is shown.
 */
#include "LoadText.h"

#include "Localization/LocalizationManager.h"
#include "core/SceneObject.h"
#include "ui/Text.h"

namespace Menu {

void LoadText::Start() { StartRoutine(ShowSteps()); }

cv::Routine LoadText::ShowSteps() {
    using Localization::LocalizationManager;
    _textCmp = GetComponent<cv::Text>();
    // Without a localized font the text keeps the one it already has.
    if (auto font = LocalizationManager::Instance->GetLocalizedFont()) _textCmp->SetFont(*font);
    _textCmp->SetText(LocalizationManager::Instance->GetLocalizedValue("Analyzing planet"));
    co_await cv::WaitSeconds{FirstStepSeconds};
    _textCmp->SetText(LocalizationManager::Instance->GetLocalizedValue("Map generation"));
}

}  // namespace Menu
