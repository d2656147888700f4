/*
 * Lets an ad be shown at most once, handing the network a shared pointer that keeps it alive.
 */
#include "platform/AdStandInInterstitial.h"

#include "platform/AdStandInNetwork.h"

namespace cv {

void AdStandInInterstitial::Show() {
    if (state_ != State::Loaded) return;
    state_ = State::Shown;
    if (auto network = network_.lock()) network->Open(shared_from_this());
}

void AdStandInInterstitial::Destroy() {
    state_ = State::Destroyed;
    DropHandlers();
}

}  // namespace cv
