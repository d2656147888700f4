/*
 * Maps an exact, case-sensitive profile name to fixed numbers, listed by position in the order
 * Skill declares its fields.
 */
#include "Skill.h"

namespace app::autoplay {

std::optional<Skill> Skill::Named(const std::string& name) {
    if (name == "novice") return Skill{1.0, 6.0f, 25, 4, 8, true, 30.0f};
    if (name == "regular") return Skill{0.5, 3.0f, std::nullopt, 8, 16, false, std::nullopt};
    if (name == "expert") return Skill{0.25, 1.0f, std::nullopt, 8, 16, false, std::nullopt};
    return std::nullopt;
}

}  // namespace app::autoplay
