/*
 * Scans a text for the markup a translation has to preserve. Both functions make one pass over the
 * view: one collects numbered placeholders into a set, the other pairs colour tags with a stack
 * and asks the rich text parser whether it knows each opening tag.
 */
#include "TextMarkup.h"

#include <cctype>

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

std::vector<std::string> TextMarkup::ColourTagProblems(std::string_view text) {
    std::vector<std::string> problems;
    std::vector<std::string_view> open;
    for (std::size_t lt = text.find('<'); lt != std::string_view::npos; lt = text.find('<', lt + 1)) {
        // As the renderer reads it: a tag runs to the next '>' unless another '<' comes first.
        const std::size_t gt = text.find_first_of("<>", lt + 1);
        // In "a < <color=red>" the first '<' runs into the second and is skipped; the search then
        // resumes at the real tag.
        if (gt == std::string_view::npos || text[gt] != '>') continue;
        const std::string_view tag = text.substr(lt, gt - lt + 1);
        const std::string_view body = tag.substr(1, tag.size() - 2);
        if (body == "/color") {
            if (open.empty())
                problems.push_back("</color> without an opening tag");
            else
                open.pop_back();
        } else if (body.starts_with("color")) {
            // The renderer's own reading decides: a tag it knows leaves no text behind.
            if (cv::RichText::Parse(tag, cv::Color::White()).empty())
                open.push_back(tag);
            else
                problems.push_back("unknown colour in " + std::string(tag));
        }
        lt = gt;
    }
    for (std::string_view tag : open) problems.push_back(std::string(tag) + " is never closed");
    return problems;
}

}  // namespace Localization
