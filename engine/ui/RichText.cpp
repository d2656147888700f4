/*
 * Turns UTF-8 text with colour tags into runs of decoded characters, each run in one colour. Parse
 * cuts the text at '<' and '>', keeps the colours of open tags on a stack, and hands each visible
 * piece with the colour on top to a RunBuilder, which joins neighbours of equal colour. Tag values
 * go through ColorNamed, which takes hex digits after '#' or a name from the table; a value it
 * refuses leaves the tag in the text.
 */
#include "ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "ui/Utf8.h"

namespace cv {

namespace {

// Keys are lower case because ColorNamed lowers the asked name before comparing.
constexpr std::array<std::pair<std::string_view, uint32_t>, 22> NamedColors{{
    {"red", 0xff0000},     {"green", 0x008000},  {"blue", 0x0000ff},      {"yellow", 0xffff00},
    {"white", 0xffffff},   {"black", 0x000000},  {"orange", 0xffa500},    {"grey", 0x808080},
    {"gray", 0x808080},    {"cyan", 0x00ffff},   {"aqua", 0x00ffff},      {"magenta", 0xff00ff},
    {"fuchsia", 0xff00ff}, {"brown", 0xa52a2a},  {"purple", 0x800080},    {"lime", 0x00ff00},
    {"navy", 0x000080},    {"teal", 0x008080},   {"olive", 0x808000},     {"maroon", 0x800000},
    {"silver", 0xc0c0c0},  {"darkblue", 0x0000a0},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Six digits leave alpha at 1, eight set it; the even length lets the loop read digits in pairs.
// "ff8800" gives 255, 136 and 0, so about 1, 0.533 and 0.
std::optional<Color> ParseHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        const int hi = HexDigit(digits[i]);
        const int lo = HexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// The colour of an opening tag body such as `color=red` or `color="#ff8800"`.
std::optional<Color> OpeningColor(std::string_view body) {
    constexpr std::string_view prefix = "color=";
    if (body.size() <= prefix.size() || body.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view value = body.substr(prefix.size());
    // Quotes are stripped only as a matching pair. The size check keeps a single quote character
    // from counting as both ends, which would make size() - 2 wrap around.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return RichText::ColorNamed(value);
}

class RunBuilder {
public:
    void Append(std::string_view utf8, Color color) {
        if (utf8.empty()) return;
        if (runs_.empty() || !(runs_.back().color == color)) runs_.push_back({{}, color});
        // Pieces can be decoded one by one because the ASCII '<' and '>' they are cut at never lie
        // inside a multi-byte UTF-8 sequence.
        runs_.back().text += utf8::Decode(utf8);
    }
    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    std::vector<TextRun> runs_;
};

}  // namespace

std::optional<Color> RichText::ColorNamed(std::string_view name) {
    if (!name.empty() && name.front() == '#') return ParseHex(name.substr(1));
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [known, rgb] : NamedColors)
        if (known == lower) return Color::Hex(rgb);
    return std::nullopt;
}

std::vector<TextRun> RichText::Plain(std::string_view text, Color base) {
    RunBuilder runs;
    runs.Append(text, base);
    return runs.Take();
}

std::vector<TextRun> RichText::Parse(std::string_view text, Color base) {
    RunBuilder runs;
    std::vector<Color> open;
    const auto current = [&] { return open.empty() ? base : open.back(); };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lt = text.find('<', pos);
        if (lt == std::string_view::npos) {
            runs.Append(text.substr(pos), current());
            break;
        }
        runs.Append(text.substr(pos, lt - pos), current());
        const std::size_t gt = text.find('>', lt + 1);
        const std::size_t nextLt = text.find('<', lt + 1);
        // In "1 < 2" followed by a real tag, the first '<' meets another '<' before any '>', so it
        // stays text and the search resumes right after it.
        if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt)) {
            runs.Append(text.substr(lt, 1), current());  // a lone '<' is plain text
            pos = lt + 1;
            continue;
        }
        const std::string_view body = text.substr(lt + 1, gt - lt - 1);
        // With no colour open, a closing tag falls through to the last branch and is shown as
        // written.
        if (body == "/color" && !open.empty()) {
            open.pop_back();
        } else if (auto color = OpeningColor(body)) {
            open.push_back(*color);
        } else {
            runs.Append(text.substr(lt, gt - lt + 1), current());
        }
        pos = gt + 1;
    }
    return runs.Take();
}

}  // namespace cv
