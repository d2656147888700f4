/*
 * Turns a language file's JSON text into items, strictly or leniently. Read walks the array and
 * lets ReadItem either return an item or add lines to the shared Reading, so one broken item does
 * not hide the next. FromJson runs the same Read and throws if any line was collected, so its
 * caller gets all items or none.
 */
#include "LocalizationData.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "LanguageFileError.h"

namespace Localization {
namespace {

using nlohmann::json;

/// The item, or nullopt after adding its problems to the reading.
std::optional<LocalizationItem> ReadItem(const json& item, std::size_t index, LocalizationData::Reading& reading) {
    const std::string at = LanguageFileError::AtItem(index);
    if (!item.is_object()) {
        reading.problems.push_back(at + ": not an object");
        return std::nullopt;
    }
    const auto key = item.find("key");
    const auto value = item.find("value");
    // Growth past this count marks the item as broken, so both members are examined first:
    // {"value": 5} adds two lines.
    const std::size_t before = reading.problems.size();
    if (key == item.end())
        reading.problems.push_back(at + ": no \"key\"");
    else if (!key->is_string())
        reading.problems.push_back(at + ": \"key\" is not a string");
    if (value != item.end() && !value->is_string()) {
        reading.problems.push_back(at + ": \"value\" is not a string");
        // Lets the checker count this key as present instead of also reporting it missing.
        if (key != item.end() && key->is_string()) reading.keysWithBrokenValues.push_back(key->get<std::string>());
    }
    if (reading.problems.size() != before) return std::nullopt;
    return LocalizationItem{key->get<std::string>(), value == item.end() ? std::string() : value->get<std::string>()};
}

}  // namespace

LocalizationData LocalizationData::FromJson(std::string_view text) {
    Reading reading = Read(text);
    if (!reading.problems.empty()) throw LanguageFileError(std::move(reading.problems));
    return std::move(reading.data);
}

LocalizationData::Reading LocalizationData::Read(std::string_view text) {
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        throw LanguageFileError({std::string("not valid JSON: ") + e.what()});
    }
    if (!root.is_object()) throw LanguageFileError({"not a language file: the top level is not an object"});
    const auto items = root.find("items");
    if (items == root.end() || !items->is_array())
        throw LanguageFileError({"not a language file: no \"items\" array"});

    Reading reading;
    reading.data.items.reserve(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (auto item = ReadItem((*items)[i], i, reading)) {
            reading.data.items.push_back(std::move(*item));
            // Grows in step with data.items: if items[1] of three is broken, indices becomes {0,
            // 2}.
            reading.indices.push_back(i);
        }
    }
    return reading;
}

}  // namespace Localization
