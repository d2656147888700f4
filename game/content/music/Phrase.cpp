/*
 * Turns note text into timed events with a running beat count that rests also advance: "E5:1.5 r
 * G4" puts E5 at 0 and G4 at 3, 4.5 beats in all.
 */
#include "content/music/Phrase.h"

#include "content/music/NotationToken.h"
#include "content/music/Pitch.h"

namespace cv::content {

Phrase Phrase::parse(std::string_view text) {
    Phrase phrase;
    double length = 1.0;
    for (const NotationToken& token : NotationToken::split(text)) {
        length = token.beats.value_or(length);
        if (token.head != "r") phrase.notes.push_back({phrase.lengthBeats, length, parseNoteName(token.head)});
        phrase.lengthBeats += length;
    }
    return phrase;
}

}  // namespace cv::content
