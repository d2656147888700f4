#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

/// What `--dump-ui` prints: one JSON object per visible text and control of the last frame drawn, so
/// layout tests can check sizes, overlaps and overflow on the real scenes. Visible means active in the
/// hierarchy, on a live canvas, drawn (or a control) and not faded out.
class UiDump {
public:
    /// `language` names the language the texts are in.
    static std::vector<nlohmann::json> Describe(const std::string& language);
};

}  // namespace app
