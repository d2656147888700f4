/*
 * Walks the nodes of each active canvas and writes one JSON line for those that are a control or
 * show text. Two tests decide: the node's alpha, then whether ControlKind names it or it has a
 * drawn, non-empty text. The lines keep the order of the canvases and of their nodes.
 */
#include "UiDump.h"

#include "core/SceneObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"
#include "ui/Joystick.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace app {
namespace {

/// The control's kind, or null for an object no player touches.
const char* ControlKind(const cv::SceneObject& o) {
    // A disabled Selectable is not reported as a control, but the object can still count as a
    // joystick or as text.
    if (const auto* s = o.GetComponent<cv::Selectable>(); s && s->IsActiveAndEnabled()) {
        if (o.GetComponent<cv::Toggle>()) return "toggle";
        if (o.GetComponent<cv::Slider>()) return "slider";
        if (o.GetComponent<cv::Button>()) return "button";
        return "control";
    }
    if (const auto* j = o.GetComponent<cv::Joystick>(); j && j->IsActiveAndEnabled()) return "joystick";
    return nullptr;
}

}  // namespace

std::vector<nlohmann::json> UiDump::Describe(const std::string& language) {
    std::vector<nlohmann::json> lines;
    std::vector<cv::UiNode> nodes;
    for (cv::Canvas* canvas : cv::Canvas::Active()) {
        // One vector serves all canvases, so the previous one's nodes must go first.
        nodes.clear();
        cv::UiTree::Collect(*canvas, nodes);
        for (const cv::UiNode& node : nodes) {
            if (node.alpha <= 0.0f) continue;
            const cv::SceneObject& o = *node.object;
            const auto* graphic = o.GetComponent<cv::Graphic>();
            const bool drawn = graphic && graphic->IsActiveAndEnabled();
            const auto* text = drawn ? o.GetComponent<cv::Text>() : nullptr;
            const char* control = ControlKind(o);
            // A control stays in even without text; an empty text alone is dropped.
            if (!control && !(text && !text->GetText().empty())) continue;
            nlohmann::json line = {{"name", o.Name()},
                                   {"kind", control ? control : "text"},
                                   {"x", node.rect.x},
                                   {"y", node.rect.y},
                                   {"w", node.rect.w},
                                   {"h", node.rect.h}};
            // A control with its own text keeps its control kind and gets these keys as well.
            if (text) {
                const cv::Text::Drawn& shown = text->LastDrawn();
                line["fontPx"] = shown.pixelSize;
                line["language"] = language;
                line["fits"] = shown.fits;
                line["text"] = text->GetText();
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace app
