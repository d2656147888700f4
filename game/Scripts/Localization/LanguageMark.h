#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Outline;
}

namespace Localization {

class LocalizationManager;

/// On a language button (its object named after the language, as for BtnSwitchLang): shows the mark
/// while that language is the current one, from the button's first frame and after every switch.
class LanguageMark final : public cv::Behaviour {
public:
    /// The mark shown while the button's language is in use (designer).
    cv::Ref<cv::Outline> mark;

    /// First frame: follows the language service and marks the button if its language is in use.
    void Start() override;
    /// Leaves the language service it followed.
    void OnDestroy() override;

private:
    void Refresh();

    cv::Ref<LocalizationManager> _languageService;
};

}  // namespace Localization
