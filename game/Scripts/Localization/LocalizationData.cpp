/*
 * Parses a language file's text into items, or throws one error that lists what is wrong. A fault
 * in the overall structure ends the reading at once, as there are no items to look at. Faults
 * within items are gathered over the whole array first, so one run shows them all.
 */
#include "LocalizationData.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "LanguageFileError.h"

namespace Localization {
namespace {

using nlohmann::json;

/// The item, or nullopt after adding its problems.
std::optional<LocalizationItem> ReadItem(const json& item, std::size_t index, std::vector<std::string>& problems) {
    const std::string at = LanguageFileError::AtItem(index);
    if (!item.is_object()) {
        problems.push_back(at + ": not an object");
        return std::nullopt;
    }
    const auto key = item.find("key");
    const auto value = item.find("value");
    // The list is shared by all items, so only its growth from here on tells whether this item is
    // faulty.
    const std::size_t before = problems.size();
    if (key == item.end())
        problems.push_back(at + ": no \"key\"");
    else if (!key->is_string())
        problems.push_back(at + ": \"key\" is not a string");
    if (value != item.end() && !value->is_string()) problems.push_back(at + ": \"value\" is not a string");
    if (problems.size() != before) return std::nullopt;
    // The key can be read without another check: had it been absent or not a string, the list
    // would have grown and the function returned above.
    return LocalizationItem{key->get<std::string>(), value == item.end() ? std::string() : value->get<std::string>()};
}

}  // namespace

LocalizationData LocalizationData::FromJson(std::string_view text) {
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // Turns the parser's exception into the file error, so callers handle bad syntax and bad
        // structure alike.
        throw LanguageFileError({std::string("not valid JSON: ") + e.what()});
    }
    if (!root.is_object()) throw LanguageFileError({"not a language file: the top level is not an object"});
    const auto items = root.find("items");
    if (items == root.end() || !items->is_array())
        throw LanguageFileError({"not a language file: no \"items\" array"});

    LocalizationData data;
    data.items.reserve(items->size());
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < items->size(); ++i)
        if (auto item = ReadItem((*items)[i], i, problems)) data.items.push_back(std::move(*item));
    // A single faulty item rejects the whole file; the good items read so far are dropped.
    if (!problems.empty()) throw LanguageFileError(std::move(problems));
    return data;
}

}  // namespace Localization
