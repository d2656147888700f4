#include "VeskCacheInstallMachine.h"

#include "VeskCacheCore.h"
#include "core/SceneObject.h"

namespace QRV::Global::Cache {

void VeskCacheInstallMachine::OnFirstEnable() { InstallNewSystems(); }

void VeskCacheInstallMachine::InstallNewSystems() {
    systems.clear();
    for (const auto& component : Owner().Components())
        if (auto* system = dynamic_cast<IVeskCached*>(component.get()); system && component->IsAlive())
            systems.push_back({system, component.get()});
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
        if (auto* init = dynamic_cast<IVeskInit*>(system)) init->Init();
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
