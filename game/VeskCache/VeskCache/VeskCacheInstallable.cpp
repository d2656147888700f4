/*
 * Orders the enable hooks so that the one-time install precedes every late enable.
 */
#include "VeskCacheInstallable.h"

namespace QRV::Global::Cache {

void VeskCacheInstallable::OnEnable() {
    OnPreEnable();
    if (!isInstalled) {
        OnFirstEnable();
        isInstalled = true;
    }
    OnLateEnable();
}

}  // namespace QRV::Global::Cache
