#include "TextMarkup.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "ui/RichText.h"

namespace Localization {

std::set<std::string> TextMarkup::Placeholders(std::string_view text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        std::size_t end = open + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        // At least one digit is required, so "{}" and "{name}" are passed over, while "{0} of
        // {10}" gives "{0}" and "{10}".
        if (end > open + 1 && end < text.size() && text[end] == '}') found.emplace(text.substr(open, end - open + 1));
    }
    return found;
}

std::vector<std::string> TextMarkup::StrayBraces(std::string_view text) {
    std::vector<std::string> stray;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{' && text[i] != '}') continue;
        const std::size_t close = text[i] == '{' ? text.find_first_of("{}", i + 1) : std::string_view::npos;
        const bool closed = close != std::string_view::npos && text[close] == '}';
        const std::string_view piece = closed ? text.substr(i, close - i + 1) : text.substr(i, 1);
        if (closed && Placeholders(piece).size() == 1 && Placeholders(piece).begin()->size() == piece.size()) {
            i = close;
            continue;
        }
        stray.emplace_back(piece);
        if (closed) i = close;
    }
    return stray;
}

namespace {

/// The tag's name as meant, whatever its case or spelling: "color" for "COLOUR", "/color" for "/Colour".
std::string Meant(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t u = lower.find("colour");
    if (u == 0 || u == 1) lower.erase(u + 4, 1);
    return lower;
}

/// A tag's body: an ASCII letter, or '/' and one, then anything.
bool LooksLikeATag(std::string_view body) {
    const std::size_t first = !body.empty() && body[0] == '/' ? 1 : 0;
    return body.size() > first && std::isalpha(static_cast<unsigned char>(body[first]));
}

}  // namespace

std::vector<std::string> TextMarkup::ColourTagProblems(std::string_view text) {
    std::vector<std::string> problems;
    struct Open {
        std::string_view tag;
        bool misspelt;
        bool reported;  // its own line says what is wrong with it already
    };
    std::vector<Open> open;
    std::set<std::string> otherTags;  // names of the other tags reported, whose closing tags say nothing new
    for (std::size_t lt = text.find('<'); lt != std::string_view::npos; lt = text.find('<', lt + 1)) {
        // As the renderer reads it: a tag runs to the next '>' unless another '<' comes first.
        const std::size_t gt = text.find_first_of("<>", lt + 1);
        if (gt == std::string_view::npos || text[gt] != '>') continue;
        const std::string_view tag = text.substr(lt, gt - lt + 1);
        const std::string_view body = tag.substr(1, tag.size() - 2);
        lt = gt;
        if (!LooksLikeATag(body)) continue;
        const std::string_view name = body.substr(0, body.find('='));
        const std::string_view rest = body.substr(name.size());
        const std::string meant = Meant(name);
        const bool misspelt = (meant == "color" || meant == "/color") && meant != name;
        const std::string spelling = std::string(tag) + " is shown as written: tags are spelled <color=...> and </color>";
        if (meant == "/color") {
            if (open.empty()) {
                problems.push_back(misspelt ? spelling : "</color> without an opening tag");
                continue;
            }
            // A closing tag misspelt like its opening one is the same slip.
            if (misspelt && !open.back().misspelt) problems.push_back(spelling);
            open.pop_back();
        } else if (meant == "color") {
            // The renderer's own reading decides: a tag it knows leaves no text behind.
            const bool known = cv::RichText::Parse("<color" + std::string(rest) + ">", cv::Color::White()).empty();
            if (misspelt)
                problems.push_back(spelling);
            else if (!known)
                problems.push_back("unknown colour in " + std::string(tag));
            open.push_back({tag, misspelt, misspelt || !known});
        } else if (!(meant.starts_with('/') && otherTags.contains(meant.substr(1)))) {
            problems.push_back(std::string(tag) + " is shown as written: the only tag is <color=...>...</color>");
            otherTags.insert(meant);
        }
    }
    for (const Open& tag : open)
        if (!tag.reported) problems.push_back(std::string(tag.tag) + " is never closed");
    return problems;
}

}  // namespace Localization
