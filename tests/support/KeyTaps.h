#pragma once
#include <functional>
#include <sstream>
#include <string>

#include "ui/KeyboardState.h"

namespace cv::test {

/// Taps each key of a space-separated list ("Down Right Return") as a quick player does, down and
/// up between two frames, and runs `frame` after each.
inline void TapKeys(const std::string& keys, const std::function<void()>& frame) {
    std::istringstream in(keys);
    for (std::string key; in >> key;) {
        KeyboardState::SetKey(key, true);
        KeyboardState::SetKey(key, false);
        frame();
    }
}

}  // namespace cv::test
