#pragma once
#include <array>

#include "TipBook.h"
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class SceneObject;
}

/// The archive panel's list: each time the panel shows, the lines of the tips met are shown one
/// under the other from the top, in the quick tip's order, and the others hidden.
class TipArchive final : public cv::Behaviour {
public:
    /// One line per tip, in TipBook::Tips order (designer); their RectLayouts hang from the top.
    std::array<cv::Ref<cv::SceneObject>, TipBook::Tips.size()> lines;
    /// Where the first line's top edge sits, and how far each next one is below it (reference pixels).
    float firstLineTop = 0.0f;
    float linePitch = 0.0f;

    void OnEnable() override;
};
