/*
 * Starts the network on waking, then marks the owner to outlive scene loads.
 */
#include "ads/AdInitialize.h"

#include "core/SceneObject.h"
#include "platform/AdNetwork.h"

void AdInitialize::Awake() {
    network->Initialize([] {});
    Owner().KeepAcrossLoads();
}
