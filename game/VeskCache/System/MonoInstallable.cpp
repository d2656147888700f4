/*
 * Runs the enable hooks in order; a throwing OnFirstEnable leaves isInstalled false, so the next
 * enable repeats it.
 */
#include "MonoInstallable.h"

namespace QRV::Global::System {

void MonoInstallable::OnEnable() {
    OnPreEnable();
    if (!isInstalled) {
        OnFirstEnable();
        isInstalled = true;
    }
    OnLateEnable();
}

}  // namespace QRV::Global::System
