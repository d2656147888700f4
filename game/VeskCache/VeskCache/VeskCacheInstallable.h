#pragma once
#include "VeskCache.h"

namespace QRV::Global::Cache {

/// A driven component that would install itself: the three-step enable protocol on a VeskCache.
class VeskCacheInstallable : public VeskCache {
public:
    void OnEnable() final;

protected:
    virtual void OnPreEnable() {}
    virtual void OnLateEnable() {}
    virtual void OnFirstEnable() = 0;

private:
    bool isInstalled = false;
};

}  // namespace QRV::Global::Cache
