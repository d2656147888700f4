#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Localization {

/// The markup of a text that a translation must keep intact: the placeholders {0}, {1}, ... that the
/// code fills in, and the colour tags of the label renderer.
class TextMarkup {
public:
    /// Each placeholder of the text once: "{" decimal digits "}", e.g. {"{0}", "{1}"}.
    static std::set<std::string> Placeholders(std::string_view text);

    /// Braces that are not part of a placeholder, each with what it encloses: "{name}", "{ 0}", "}".
    /// The code fills in only placeholders, so these show as written.
    static std::vector<std::string> StrayBraces(std::string_view text);

    /// What is wrong with the text's tags, one phrase each and in text order: a closing tag without
    /// an opening one, a colour the renderer does not know, a tag in another case or spelling
    /// (`<COLOR=red>`, `</colour>`) or another tag (`<b>`), which the renderer all shows as written,
    /// and each tag left open. One mistake is one phrase: a misspelt or unknown tag still pairs with
    /// its closing tag. Empty when the tags are sound. Tags are found as the renderer finds them.
    static std::vector<std::string> ColourTagProblems(std::string_view text);
};

}  // namespace Localization
