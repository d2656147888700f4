/*
 * Works in place on a finished clip, with loop helpers that also change its length and level
 * helpers that scale or shift its samples.
 */
#include "content/synth/Mastering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace cv::content::mastering {

float peak(const Signal& signal) {
    float highest = 0.0f;
    for (float s : signal) highest = std::max(highest, std::abs(s));
    return highest;
}

void normalise(Signal& signal, float peakDbfs) {
    float current = peak(signal);
    // Silence has no peak to scale from; dividing by it would turn the samples into NaN.
    if (current <= 0.0f) return;
    float gain = std::pow(10.0f, peakDbfs / 20.0f) / current;
    for (float& s : signal) s *= gain;
}

void fadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds) {
    std::size_t in = std::min(samplesFor(fadeInSeconds), signal.size());
    for (std::size_t i = 0; i < in; ++i) {
        // The gain starts at exactly 0 and stops just short of 1, so the first untouched sample
        // continues the curve.
        signal[i] *= static_cast<float>(0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / in));
    }
    std::size_t out = std::min(samplesFor(fadeOutSeconds), signal.size());
    for (std::size_t i = 0; i < out; ++i) {
        signal[signal.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(Pi * static_cast<double>(i) / out));
    }
}

void foldTail(Signal& signal, std::size_t loopLength) {
    if (signal.size() <= loopLength) {
        signal.resize(loopLength, 0.0f);
        return;
    }
    // The modulo lets a tail longer than the loop wrap repeatedly: with loopLength 100, sample 250
    // lands on 50.
    for (std::size_t i = loopLength; i < signal.size(); ++i) signal[(i - loopLength) % loopLength] += signal[i];
    signal.resize(loopLength);
}

void crossfadeLoop(Signal& signal, std::size_t loopLength) {
    std::size_t overlap = signal.size() > loopLength ? std::min(signal.size() - loopLength, loopLength) : 0;
    for (std::size_t i = 0; i < overlap; ++i) {
        double angle = 0.5 * Pi * static_cast<double>(i) / static_cast<double>(overlap);
        // At i = 0 the result is signal[loopLength], the natural successor of the loop's last
        // sample. The squared gains sum to 1.
        signal[i] = static_cast<float>(signal[i] * std::sin(angle) + signal[loopLength + i] * std::cos(angle));
    }
    signal.resize(loopLength, 0.0f);
}

void removeDc(Signal& signal) {
    if (signal.empty()) return;
    // Summing in double keeps long clips from losing small samples.
    double mean = std::accumulate(signal.begin(), signal.end(), 0.0) / static_cast<double>(signal.size());
    for (float& s : signal) s -= static_cast<float>(mean);
}

}  // namespace cv::content::mastering
