#pragma once
#include <string>

namespace Localization {

/// One text of a language file: the lookup key and the text shown for it.
struct LocalizationItem {
    std::string key;
    std::string value;
};

}  // namespace Localization
