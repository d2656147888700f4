/*
 * Maps keys to texts, with two ways of filling: TryAdd reports a duplicate through its result,
 * Refill throws on it.
 */
#include "LocalizationTable.h"

#include <stdexcept>

#include "LanguageFileError.h"

namespace Localization {

bool LocalizationTable::TryAdd(std::string key, std::string value) {
    // try_emplace leaves an existing entry untouched, so the first text of a key wins.
    return texts_.try_emplace(std::move(key), std::move(value)).second;
}

void LocalizationTable::Refill(const std::vector<LocalizationItem>& items) {
    texts_.clear();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!TryAdd(items[i].key, items[i].value))
            throw LanguageFileError({LanguageFileError::AtItem(i) + ": duplicate key \"" + items[i].key + "\""});
}

const std::string& LocalizationTable::Get(const std::string& key) const {
    if (const std::string* text = Find(key)) return *text;
    throw std::out_of_range("Localization text with key \"" + key + "\" not found");
}

const std::string* LocalizationTable::Find(const std::string& key) const {
    const auto found = texts_.find(key);
    // Points into the table itself, so the result is valid only until the next Refill clears it.
    return found == texts_.end() ? nullptr : &found->second;
}

}  // namespace Localization
