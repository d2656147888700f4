#pragma once
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "IVeskCached.h"

namespace QRV::Global::Cache {

/// Which dispatcher interfaces a class implements, worked out once per class: a failed cross-cast
/// walks the whole class hierarchy comparing type names, and every block the mine builds brings
/// components that are not driven at all.
struct DrivenTraits {
    bool cached = false;
    bool init = false;
    bool run = false;
    bool fixedRun = false;
    bool lateRun = false;

    /// For any polymorphic object (a component, a system): the traits of its dynamic class.
    template <class T>
    static const DrivenTraits& Of(const T& object) {
        auto [it, added] = Known().try_emplace(std::type_index(typeid(object)));
        if (added) {
            const T* p = &object;
            it->second = {dynamic_cast<const IVeskCached*>(p) != nullptr, dynamic_cast<const IVeskInit*>(p) != nullptr,
                          dynamic_cast<const IVeskRun*>(p) != nullptr, dynamic_cast<const IVeskFixedRun*>(p) != nullptr,
                          dynamic_cast<const IVeskLateRun*>(p) != nullptr};
        }
        return it->second;
    }

private:
    static std::unordered_map<std::type_index, DrivenTraits>& Known();
};

}  // namespace QRV::Global::Cache
