/*
 * Forwards each engine callback to the matching pass, and empties the lists when the pump itself
 * is destroyed.
 */
#include "VeskCacheEntry.h"

#include "VeskCacheCore.h"

namespace QRV::Global::Cache {

void VeskCacheEntry::Update() { VeskCacheCore::Run(); }
void VeskCacheEntry::FixedUpdate() { VeskCacheCore::FixedRun(); }
void VeskCacheEntry::LateUpdate() { VeskCacheCore::LateRun(); }
void VeskCacheEntry::OnDestroy() { VeskCacheCore::Reset(); }

}  // namespace QRV::Global::Cache
