/*
 * Carries a list of loading problems and joins them into one exception message.
 */
#include "LanguageFileError.h"

namespace Localization {
namespace {

std::string Join(const std::vector<std::string>& problems) {
    std::string joined;
    for (const std::string& problem : problems) {
        // Puts the separator only between entries: "a" and "b" become "a; b".
        if (!joined.empty()) joined += "; ";
        joined += problem;
    }
    return joined.empty() ? "language file cannot be loaded" : joined;
}

}  // namespace

// The base class is initialised first, so Join reads the list before it is moved into the member.
LanguageFileError::LanguageFileError(std::vector<std::string> problems)
    : std::runtime_error(Join(problems)), problems_(std::move(problems)) {}

std::string LanguageFileError::AtItem(std::size_t index) { return "items[" + std::to_string(index) + "]"; }

}  // namespace Localization
