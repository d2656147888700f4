#pragma once
#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Text;
}

namespace Menu {

/// The loading panel's text: announces the two steps of a landing in the current language.
class LoadText final : public cv::Behaviour {
public:
    /// Game seconds the first step is shown.
    static constexpr float FirstStepSeconds = 1.5f;

    /// First frame: runs ShowSteps.
    void Start() override;

private:
    /// Takes the language's font when it has one, shows "Analyzing planet", and "Map generation"
    /// 1.5 s of game time later.
    cv::Routine ShowSteps();

    cv::Ref<cv::Text> _textCmp;
};

}  // namespace Menu
