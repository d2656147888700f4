/*
 * Decides whether a screenshot name may be used and where its file goes. Place runs the text
 * checks of BadName first and looks at the disk only if they pass; it creates nothing, so the name
 * is not reserved.
 */
#include "ShotFolder.h"

#include <algorithm>
#include <system_error>

#include "core/Log.h"

namespace app {
namespace {

// Without the cast, a signed char of 0x80 or more, as in UTF-8 text, would be negative and pass
// for a control character.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

}  // namespace

std::string ShotFolder::BadName(std::string_view name) {
    if (name.empty()) return "is empty";
    if (name.find_first_of("/\\") != std::string_view::npos) return "is not a bare file name";
    // Refuses two dots anywhere, so "a..b" fails too.
    if (name.find("..") != std::string_view::npos) return "holds '..'";
    if (name == ".") return "names the folder itself";
    if (std::any_of(name.begin(), name.end(), IsControl)) return "holds a control character";
    return "";
}

std::optional<std::filesystem::path> ShotFolder::Place(std::string_view name) const {
    std::string why = BadName(name);
    const std::filesystem::path file = folder_ / std::string(name);
    if (why.empty()) {
        // A link counts too, dangling or not: writing through it would land elsewhere.
        std::error_code ec;
        const auto type = std::filesystem::symlink_status(file, ec).type();
        // Only a missing entry passes; a failed lookup refuses the name.
        if (type != std::filesystem::file_type::not_found) why = ec ? "cannot be checked: " + ec.message() : "already exists";
    }
    if (why.empty()) return file;
    std::string shown(name);  // a log line carries no control characters from a file
    std::replace_if(shown.begin(), shown.end(), IsControl, '?');
    cv::Log::Error("input script: the screenshot '" + shown + "' " + why + " (a screenshot is a new file in " +
                   folder_.string() + "): not taken");
    return std::nullopt;
}

}  // namespace app
