#pragma once
#include <functional>

namespace cv {

/// Puts a network's full-screen ad on the screen (the desktop stand-in's house ad). Main thread only.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    /// Covers the screen; calls onClosed once, on the main thread, when the player closes it.
    virtual void Present(std::function<void()> onClosed) = 0;
};

}  // namespace cv
