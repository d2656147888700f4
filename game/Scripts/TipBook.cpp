/*
 * Keeps the met tips in one preference string, which Meet extends and Met searches.
 */
#include "TipBook.h"

#include <algorithm>
#include <string>

#include "platform/Prefs.h"

bool TipBook::Met(std::string_view tip) {
    // Commas around the whole list let the first and last keys match too, and only as whole keys.
    const std::string met = "," + cv::Prefs::GetString(MetKey) + ",";
    return met.find("," + std::string(tip) + ",") != std::string::npos;
}

void TipBook::Meet(std::string_view tip) {
    if (std::find(Tips.begin(), Tips.end(), tip) == Tips.end() || Met(tip)) return;
    const std::string met = cv::Prefs::GetString(MetKey);
    cv::Prefs::SetString(MetKey, met.empty() ? std::string(tip) : met + "," + std::string(tip));
}
