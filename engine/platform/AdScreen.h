#pragma once
#include "AdPresenter.h"

namespace cv {

/// A network whose full-screen ads open on a screen of the game's own (the desktop stand-in's house
/// ad). A phone's ad SDK draws its own and has none. Main thread only.
class AdScreen {
public:
    virtual ~AdScreen() = default;
    /// The screen its ads open on; null while the game shows none.
    virtual void SetPresenter(AdPresenter* presenter) = 0;
    virtual AdPresenter* Presenter() const = 0;
};

}  // namespace cv
