/*
 * Collects the driven components beside it, initialises them and registers them with
 * VeskCacheCore. Enabling and disabling later only flips their active flags, which the passes
 * read, so the registrations last until OnDestroy. Every walk goes through ForEachLive, which
 * skips siblings destroyed in the meantime.
 */
#include "VeskCacheInstallMachine.h"

#include "DrivenTraits.h"
#include "VeskCacheCore.h"
#include "core/SceneObject.h"

namespace QRV::Global::Cache {

void VeskCacheInstallMachine::OnFirstEnable() { InstallNewSystems(); }

void VeskCacheInstallMachine::InstallNewSystems() {
    systems.clear();
    for (const auto& component : Owner().Components())
        if (component->IsAlive() && DrivenTraits::Of(*component).cached)
            systems.push_back({dynamic_cast<IVeskCached*>(component.get()), component.get()});
    // All Init calls finish before the first registration, so no pass can reach a system whose
    // siblings are still uninitialised.
    InitializeSystems();
    ForEachLive([](IVeskCached* system) { VeskCacheCore::AddSystem(system); });
}

std::vector<IVeskCached*> VeskCacheInstallMachine::Systems() const {
    std::vector<IVeskCached*> out;
    ForEachLive([&](IVeskCached* system) { out.push_back(system); });
    return out;
}

void VeskCacheInstallMachine::InitializeSystems() {
    ForEachLive([](IVeskCached* system) {
        if (DrivenTraits::Of(*system).init) dynamic_cast<IVeskInit*>(system)->Init();
    });
}

void VeskCacheInstallMachine::OnLateEnable() {
    ForEachLive([](IVeskCached* system) { system->SetVeskCacheSystemActive(true); });
}

void VeskCacheInstallMachine::OnDisable() {
    ForEachLive([](IVeskCached* system) { system->SetVeskCacheSystemActive(false); });
}

void VeskCacheInstallMachine::OnDestroy() { RemoveSystems(); }

void VeskCacheInstallMachine::RemoveSystems() {
    ForEachLive([](IVeskCached* system) { VeskCacheCore::RemoveSystem(system); });
}

}  // namespace QRV::Global::Cache
