#pragma once
#include <memory>
#include <string>

#include "AdInterstitial.h"

namespace cv {

class AdStandInNetwork;

/// An ad loaded by the desktop stand-in: shown once, then spent.
class AdStandInInterstitial final : public AdInterstitial,
                                    public std::enable_shared_from_this<AdStandInInterstitial> {
public:
    AdStandInInterstitial(std::weak_ptr<AdStandInNetwork> network, std::string responseInfo)
        : network_(std::move(network)), responseInfo_(std::move(responseInfo)) {}

    bool CanShowAd() const override { return state_ == State::Loaded; }
    void Show() override;
    void Destroy() override;
    std::string ResponseInfo() const override { return responseInfo_; }

    /// For the network: raise the events.
    void Closed() { RaiseClosed(); }
    void FailedToOpen(const AdError& error) { RaiseFailedToOpen(error); }

private:
    enum class State { Loaded, Shown, Destroyed };

    std::weak_ptr<AdStandInNetwork> network_;
    const std::string responseInfo_;
    State state_ = State::Loaded;  // main thread only
};

}  // namespace cv
