#pragma once
#include <string_view>
#include <vector>

namespace cv::content {

enum class Drum { Kick, Snare, Hat, OpenHat };

/// One bar (or more) of drums written one character per sixteenth note:
/// '.' nothing, 'x' a hit, 'X' an accent, 'o' a ghost note; on the hat line 'O' opens the hat.
struct DrumLines {
    std::string_view kick;
    std::string_view snare;
    std::string_view hat;
};

class DrumGroove {
public:
    struct Hit {
        double beat = 0.0;
        Drum drum = Drum::Kick;
        float velocity = 1.0f;
    };

    /// Lines of different lengths are an error (std::invalid_argument); empty lines are allowed.
    static DrumGroove parse(const DrumLines& lines);

    const std::vector<Hit>& hits() const { return _hits; }

private:
    std::vector<Hit> _hits;
};

}  // namespace cv::content
