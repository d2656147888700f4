#pragma once
#include "core/Component.h"

namespace Localization {

/// On a language button whose scene object is named after the language it selects ("de_DE").
/// The scene binds OnButtonClick to the button's click.
class BtnSwitchLang : public cv::Component {
public:
    /// Makes the button's language the current one (stored, loaded, subscribers told).
    void OnButtonClick();
};

}  // namespace Localization
