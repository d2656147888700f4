#pragma once
#include <cstddef>

#include "content/synth/Signal.h"

namespace cv::content {

/// Finishing steps applied to a whole clip.
namespace mastering {

/// Largest absolute sample value.
float peak(const Signal& signal);

/// Scales the clip so its peak sits at peakDbfs (e.g. -1.5); a silent clip stays silent.
void normalise(Signal& signal, float peakDbfs);

/// Short raised-cosine fades at both ends so a clip never starts or stops on a step.
void fadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds);

/// Music loop: whatever rings past loopLength (reverb, releases) is added onto the start,
/// which is exactly what a listener hears when the track repeats; the clip is cut to loopLength.
void foldTail(Signal& signal, std::size_t loopLength);

/// Texture loop: the samples past loopLength are crossfaded (equal power) over the start,
/// so the last sample flows into the first; the clip is cut to loopLength.
void crossfadeLoop(Signal& signal, std::size_t loopLength);

/// Removes any constant offset so the clip rests on zero.
void removeDc(Signal& signal);

}  // namespace mastering
}  // namespace cv::content
