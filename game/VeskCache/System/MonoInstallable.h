#pragma once
#include "core/Behaviour.h"

namespace QRV::Global::System {

/// A three-step enable protocol: before, once on the very first enable, after.
class MonoInstallable : public cv::Behaviour {
public:
    void OnEnable() final;

protected:
    virtual void OnPreEnable() {}
    virtual void OnLateEnable() {}
    virtual void OnFirstEnable() = 0;

private:
    bool isInstalled = false;
};

}  // namespace QRV::Global::System
