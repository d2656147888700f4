#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cv {

/// One preference value: a key holds either an int or a string, never both.
using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The preference file's JSON layout: {"format": 1, "ints": {...}, "strings": {...}}.
/// Parsing never throws; whatever is wrong is reported in the result.
class PreferenceFormat {
public:
    static constexpr std::uint64_t kVersion = 1;

    enum class Status { Good, Empty, NotJson, WrongShape, NewerFormat };

    struct Parsed {
        Status status = Status::Empty;
        PreferenceMap values;          ///< filled only when status is Good
        std::vector<std::string> skippedKeys; ///< keys of entries of the wrong JSON type, left out of values
        std::uint64_t format = 0;      ///< the file's format number when it has one
    };

    static Parsed Parse(std::string_view text);
    /// Always valid JSON; invalid UTF-8 in keys or strings is replaced rather than thrown on.
    static std::string Serialize(const PreferenceMap& values);
    /// A short phrase for log lines, e.g. "is not valid JSON".
    static std::string Describe(const Parsed& parsed);
};

}  // namespace cv
