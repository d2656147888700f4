#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Localization {

/// A language file that cannot be loaded as it is. Carries every problem found, one line each, so the
/// translators' checker can list them all while the game only logs the message.
class LanguageFileError : public std::runtime_error {
public:
    explicit LanguageFileError(std::vector<std::string> problems);

    const std::vector<std::string>& Problems() const { return problems_; }

    /// "items[3]": how problems name an item of the file (its index in the `items` array).
    static std::string AtItem(std::size_t index);

private:
    std::vector<std::string> problems_;
};

}  // namespace Localization
