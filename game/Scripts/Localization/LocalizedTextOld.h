#pragma once
#include <string>

#include "core/Behaviour.h"
#include "core/Ref.h"
#include "ui/Text.h"

namespace Localization {

class LocalizationManager;

/// A fixed label that shows the text of its key in the current language and follows every language
/// switch. Only sets the text; LocalizedText also switches the font.
class LocalizedTextOld : public cv::Behaviour {
public:
    /// The localization key; set in the scene.
    std::string key;

    /// First frame: takes the service and the Text of this object, subscribes UpdateText to the
    /// service's language changes (also while the object is inactive later on) and shows the text.
    void Start() override;
    /// Unsubscribes, if the first frame subscribed.
    void OnDestroy() override;

protected:
    /// Rewrites the label; called on every language change. A missing key throws and the label keeps
    /// what it showed.
    virtual void UpdateText();

    /// The label's Text, or nullptr once it is gone.
    cv::Text* Label() const { return _text.Get(); }
    /// The service subscribed to, or nullptr once it is gone.
    LocalizationManager* Service() const;

private:
    cv::Ref<LocalizationManager> _localizationManager;
    cv::Ref<cv::Text> _text;
};

}  // namespace Localization
