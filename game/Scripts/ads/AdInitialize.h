#pragma once
#include <memory>

#include "core/Behaviour.h"

namespace cv {
class AdNetwork;
}

/// Starts the ad network once and keeps its own object (with the ad components on it) across scene
/// loads.
class AdInitialize final : public cv::Behaviour {
public:
    /// The network to start (set in the scene).
    std::shared_ptr<cv::AdNetwork> network;

    /// Initializes the network (its completion needs nothing) and keeps this object across loads.
    void Awake() override;
};
