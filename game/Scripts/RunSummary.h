#pragma once
#include <array>
#include <cstddef>

#include "core/Behaviour.h"
#include "core/Ref.h"

namespace cv {
class Text;
}

/// The figures of the run that just ended, written into the game-over panel's value texts each
/// time the panel shows.
class RunSummary final : public cv::Behaviour {
public:
    /// The figures, in the panel's reading order.
    enum Figure : std::size_t {
        DaysSurvived,
        Record,       // the best days survived of every run, this one included
        BlocksDug,
        Gold,
        Raspberyl,
        Sapphire,
        EnemiesKilled,
        ShotsFired,
        Accuracy,     // whole percent of the shots fired that hit
        Improvements, // of every kind together
        FigureCount
    };

    /// One value text per figure (designer).
    std::array<cv::Ref<cv::Text>, FigureCount> values;

    /// Fills every value text from the run's tallies, the wave, the store and the shop.
    void OnEnable() override;
};
