#pragma once
#include "Installable.h"
#include "core/Behaviour.h"

namespace QRV::Global::System {

/// A behaviour with the three-step enable protocol.
class MonoInstallable : public Installable<cv::Behaviour> {};

}  // namespace QRV::Global::System
