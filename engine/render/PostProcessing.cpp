/*
 * Picks the first listed effect, or nullptr when none is enabled.
 */
#include "render/PostProcessing.h"

namespace cv {

PostProcessing* PostProcessing::Active() {
    const auto& all = Registry<PostProcessing>::Items();
    return all.empty() ? nullptr : all.front();
}

}  // namespace cv
