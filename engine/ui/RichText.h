#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Math.h"

namespace cv {

/// A stretch of text in one colour.
struct TextRun {
    std::u32string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

/// The colour markup of labels: `<color=NAME>` or `<color=#rrggbb>` (also `#rrggbbaa`, quotes allowed)
/// up to `</color>`; tags nest. Anything else that looks like a tag is shown as written, and an
/// unclosed colour runs to the end, so a slip in a language file stays readable.
class RichText {
public:
    /// Runs of the UTF-8 text; `base` colours text outside tags. Neighbouring runs differ in colour.
    static std::vector<TextRun> Parse(std::string_view text, Color base);
    /// The whole text in `base`, tags left as written.
    static std::vector<TextRun> Plain(std::string_view text, Color base);
    /// red, green, blue, yellow, white, black, orange, grey/gray, cyan/aqua, magenta/fuchsia, brown,
    /// purple, lime, navy, teal, olive, maroon, silver, darkblue, lightblue; or #rrggbb / #rrggbbaa.
    static std::optional<Color> ColorNamed(std::string_view name);
};

}  // namespace cv
