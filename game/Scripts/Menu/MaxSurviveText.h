#pragma once
#include "core/Behaviour.h"

namespace Menu {

/// Appends the best number of days survived to the text on its own object.
class MaxSurviveText final : public cv::Behaviour {
public:
    /// Game seconds after the first frame before the number is written.
    static constexpr float DelaySeconds = 0.2f;

    /// First frame: runs AppendBestDays.
    void Start() override;

private:
    /// Waits DelaySeconds, then appends the store's MaxSurviveDays in decimal to the text already there.
    cv::Routine AppendBestDays();
};

}  // namespace Menu
