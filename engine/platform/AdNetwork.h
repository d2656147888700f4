#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AdRequest.h"
#include "AdError.h"
#include "AdInterstitial.h"

namespace cv {

/// An advertising network as the game sees it. Initialize and LoadInterstitial return at once; their
/// callbacks (and the events of a loaded ad) may arrive later on a thread of the network's own, so a
/// receiver hands them over to the main thread (AdHandover) before it touches game state.
class AdNetwork {
public:
    /// The loaded ad, or nullptr together with a load error.
    using LoadCallback = std::function<void(std::shared_ptr<AdInterstitial>, std::optional<AdError>)>;

    virtual ~AdNetwork() = default;

    /// Starts the network; onComplete runs once it is ready (maybe on another thread).
    virtual void Initialize(std::function<void()> onComplete) = 0;
    /// Requests one interstitial for the unit; the answer arrives through onLoaded (maybe on another
    /// thread), exactly once.
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback onLoaded) = 0;
};

}  // namespace cv
