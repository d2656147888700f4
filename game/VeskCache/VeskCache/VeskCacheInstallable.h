#pragma once
#include "VeskCache.h"
#include "VeskCache/System/Installable.h"

namespace QRV::Global::Cache {

/// A driven component that would install itself: the three-step enable protocol on a VeskCache.
class VeskCacheInstallable : public QRV::Global::System::Installable<VeskCache> {};

}  // namespace QRV::Global::Cache
