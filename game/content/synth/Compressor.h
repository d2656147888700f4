#pragma once

namespace cv::content {

/// A feed-forward compressor: above the threshold, level rises only 1/ratio as fast.
/// Evens out a mix so drum peaks do not decide how loud the whole track can be.
class Compressor {
public:
    Compressor(float thresholdDbfs, float ratio, float attackSeconds, float releaseSeconds);
    float process(float input);

private:
    float _threshold;
    float _slope;
    float _attack;
    float _release;
    float _envelope = 0.0f;
};

}  // namespace cv::content
