#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "LocalizationItem.h"

namespace Localization {

/// The loaded texts of one language: key -> text, keys compared exactly.
class LocalizationTable {
public:
    /// Adds the text unless the key is there already; false for a duplicate (the first text stays).
    bool TryAdd(std::string key, std::string value);
    /// Empties the table, then adds the items in order. A duplicate key throws LanguageFileError and
    /// leaves the items before it in the table.
    void Refill(const std::vector<LocalizationItem>& items);

    /// The text of the key; a missing key throws std::out_of_range with the message
    /// `Localization text with key "KEY" not found`.
    const std::string& Get(const std::string& key) const;
    /// The text of the key, or nullptr.
    const std::string* Find(const std::string& key) const;
    std::size_t Size() const { return texts_.size(); }

private:
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace Localization
