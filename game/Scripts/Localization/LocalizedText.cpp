#include "LocalizedText.h"

#include "LocalizationManager.h"
#include "core/SceneObject.h"

namespace Localization {

void LocalizedText::Start() {
    if (const cv::Text* text = GetComponent<cv::Text>()) _defaultFont = text->Font();
    LocalizedTextOld::Start();
}

void LocalizedText::UpdateText() {
    // The text first: a missing key throws before the font changes, so the label stays as it was.
    LocalizedTextOld::UpdateText();
    cv::Text* label = Label();
    LocalizationManager* service = Service();
    if (!label || !service) return;
    label->SetFont(service->GetLocalizedFont().value_or(_defaultFont));
}

}  // namespace Localization
