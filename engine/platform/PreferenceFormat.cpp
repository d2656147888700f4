/*
 * Translates between preference text and a typed map, in both directions. Parsing first settles
 * whether the file as a whole is usable, from emptiness through JSON syntax to format number and
 * layout, and only then sorts single entries into accepted values and skipped keys. Thus one bad
 * entry costs only itself, whereas a bad layout yields no values.
 */
#include "platform/PreferenceFormat.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace cv {
namespace {

using Json = nlohmann::json;

// The parser stores non-negative integers as unsigned and negative ones as signed. Unsigned goes
// first because is_number_integer() accepts both, and a huge unsigned value would turn negative as
// int64. So 2147483647 passes, while 2147483648 and 1.0 do not.
bool IsIntInRange(const Json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    }
    return false;
}

}  // namespace

PreferenceFormat::Parsed PreferenceFormat::Parse(std::string_view text) {
    Parsed parsed;
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        parsed.status = Status::Empty;
        return parsed;
    }
    const Json root = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        parsed.status = Status::NotJson;
        return parsed;
    }
    // Stands for the early returns below until a more exact status replaces it.
    parsed.status = Status::WrongShape;
    if (!root.is_object()) return parsed;
    const auto format = root.find("format");
    if (format == root.end() || !format->is_number_unsigned()) return parsed;
    parsed.format = format->get<std::uint64_t>();
    // Tested before the layout, since a newer format may arrange its data differently: {"format":
    // 2} alone is NewerFormat, while format 0 falls through to WrongShape.
    if (parsed.format > kVersion) {
        parsed.status = Status::NewerFormat;
        return parsed;
    }
    const auto ints = root.find("ints");
    const auto strings = root.find("strings");
    if (parsed.format != kVersion || ints == root.end() || !ints->is_object() || strings == root.end() ||
        !strings->is_object()) {
        return parsed;
    }

    for (const auto& [key, value] : ints->items()) {
        if (IsIntInRange(value)) {
            parsed.values.emplace(key, value.get<int>());
        } else {
            parsed.skippedKeys.push_back(key);
        }
    }
    for (const auto& [key, value] : strings->items()) {
        // A key listed under both kinds keeps its int; the string is the odd one out.
        if (value.is_string() && !parsed.values.contains(key)) {
            parsed.values.emplace(key, value.get<std::string>());
        } else {
            parsed.skippedKeys.push_back(key);
        }
    }
    parsed.status = Status::Good;
    return parsed;
}

std::string PreferenceFormat::Serialize(const PreferenceMap& values) {
    // Made as objects explicitly: a default Json is null, and Parse would reject an empty map's
    // file as WrongShape.
    Json ints = Json::object();
    Json strings = Json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            ints[key] = *number;
        } else {
            strings[key] = std::get<std::string>(value);
        }
    }
    const Json root = {{"format", kVersion}, {"ints", std::move(ints)}, {"strings", std::move(strings)}};
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string PreferenceFormat::Describe(const Parsed& parsed) {
    switch (parsed.status) {
        case Status::Good: return "is good";
        case Status::Empty: return "is empty";
        case Status::NotJson: return "is not valid JSON";
        case Status::WrongShape: return "is not a format-1 preference file";
        case Status::NewerFormat:
            return "has format " + std::to_string(parsed.format) + ", newer than this build reads";
    }
    return "is unusable";
}

}  // namespace cv
