/*
 * Converts character grids into timed hits. Each line is read separately and its hits are
 * appended, so the result is ordered by drum line, kick then snare then hat, and not by beat. The
 * groove does not keep its own length, so trailing dots leave no trace in it.
 */
#include "content/music/DrumGroove.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace cv::content {
namespace {

constexpr double BeatsPerStep = 0.25;

void addLine(std::vector<DrumGroove::Hit>& hits, std::string_view line, Drum drum) {
    for (std::size_t step = 0; step < line.size(); ++step) {
        char c = line[step];
        float velocity = 0.0f;
        Drum played = drum;
        switch (c) {
            // This continues the for loop, not the switch, so a dot adds no hit.
            case '.': continue;
            case 'x': velocity = 0.8f; break;
            case 'X': velocity = 1.0f; break;
            case 'o': velocity = 0.4f; break;
            case 'O':
                if (drum != Drum::Hat) throw std::invalid_argument("only the hat opens: " + std::string(line));
                velocity = 0.8f;
                played = Drum::OpenHat;
                break;
            default: throw std::invalid_argument("bad drum step '" + std::string(1, c) + "'");
        }
        // The position alone gives the time: character 10 is beat 2.5.
        hits.push_back({static_cast<double>(step) * BeatsPerStep, played, velocity});
    }
}

}  // namespace

DrumGroove DrumGroove::parse(const DrumLines& lines) {
    std::size_t length = std::max({lines.kick.size(), lines.snare.size(), lines.hat.size()});
    for (std::string_view line : {lines.kick, lines.snare, lines.hat}) {
        // Comparing with the longest line catches a missing or extra character, which would
        // otherwise shift the hits after it.
        if (!line.empty() && line.size() != length) throw std::invalid_argument("drum lines differ in length");
    }
    DrumGroove groove;
    addLine(groove._hits, lines.kick, Drum::Kick);
    addLine(groove._hits, lines.snare, Drum::Snare);
    addLine(groove._hits, lines.hat, Drum::Hat);
    return groove;
}

}  // namespace cv::content
