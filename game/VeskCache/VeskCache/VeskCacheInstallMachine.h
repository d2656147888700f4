#pragma once
#include <vector>

#include "IVeskCached.h"
#include "VeskCache/System/MonoInstallable.h"
#include "core/Component.h"
#include "core/Ref.h"

namespace QRV::Global::Cache {

/// Registers the driven components of its own scene object on its first enable, then only switches
/// them active and inactive with the object, so pooled copies stay registered and are merely skipped.
class VeskCacheInstallMachine final : public QRV::Global::System::MonoInstallable {
public:
    VeskCacheInstallMachine() { systems.reserve(8); }

    void OnDisable() override;
    void OnDestroy() override;
    /// The registered systems that are still alive, in registration order.
    std::vector<IVeskCached*> Systems() const;

protected:
    void OnFirstEnable() override;
    void OnLateEnable() override;

private:
    void InstallNewSystems();
    void InitializeSystems();
    void RemoveSystems();

    /// A sibling on the same object; the handle tells whether it was destroyed on its own.
    struct Installed {
        IVeskCached* system;
        cv::Ref<cv::Component> component;
    };
    template <class F>
    void ForEachLive(F&& f) const {
        for (const Installed& i : systems)
            if (i.component) f(i.system);
    }

    std::vector<Installed> systems;
};

}  // namespace QRV::Global::Cache
