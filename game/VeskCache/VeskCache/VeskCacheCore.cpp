/*
 * Keeps three lists of driven systems, one for each kind of pass, and calls the active ones in
 * turn. A system enters the lists its traits name, paired with a pointer to its own active flag,
 * so switching it off changes no list. Each pass is bounded by a cached count rather than by the
 * vector's size, so code that alters a list must call UpdateCounts before control returns to a
 * running pass.
 */
#include "VeskCacheCore.h"

#include <algorithm>

#include "DrivenTraits.h"

namespace QRV::Global::Cache {
namespace {

template <class T>
void RemoveFirst(std::vector<VeskCacheCore::Entry<T>>& list, T* system) {
    // Only the first match goes, so a system added twice needs two removals; with no match the
    // list stays as it is.
    auto it = std::find_if(list.begin(), list.end(), [system](const auto& e) { return e.system == system; });
    if (it != list.end()) list.erase(it);
}

template <class T, class Work>
void Pass(const std::vector<VeskCacheCore::Entry<T>>& list, const int& count, Work work, cv::Event<>& after) {
    // `count` is re-read at every step: work may add or remove systems.
    for (int index = 0; index < count; ++index) {
        // Indexing survives a push_back made inside work, which may reallocate the vector and
        // would invalidate an iterator.
        if (*list[index].active) work(list[index].system);
    }
    if (after.HasListeners()) after.Invoke();
}

}  // namespace

VeskCacheCore::AllLists::AllLists() {
    run.reserve(256);
    fixedRun.reserve(64);
    lateRun.reserve(64);
}

VeskCacheCore::AllLists& VeskCacheCore::Lists() {
    // Built on the first call, so the reserves are in place before the first system is added.
    static AllLists lists;
    return lists;
}

void VeskCacheCore::AddSystem(IVeskCached* system) {
    AllLists& l = Lists();
    const bool* flag = system->ActiveFlag();
    const DrivenTraits& traits = DrivenTraits::Of(*system);
    if (traits.run) l.run.push_back({dynamic_cast<IVeskRun*>(system), flag});
    if (traits.fixedRun) l.fixedRun.push_back({dynamic_cast<IVeskFixedRun*>(system), flag});
    if (traits.lateRun) l.lateRun.push_back({dynamic_cast<IVeskLateRun*>(system), flag});
    UpdateCounts();
}

void VeskCacheCore::RemoveSystem(IVeskCached* system) {
    AllLists& l = Lists();
    const DrivenTraits& traits = DrivenTraits::Of(*system);
    if (traits.run) RemoveFirst(l.run, dynamic_cast<IVeskRun*>(system));
    if (traits.fixedRun) RemoveFirst(l.fixedRun, dynamic_cast<IVeskFixedRun*>(system));
    if (traits.lateRun) RemoveFirst(l.lateRun, dynamic_cast<IVeskLateRun*>(system));
    UpdateCounts();
}

void VeskCacheCore::Forget(const bool* activeFlag) {
    AllLists& l = Lists();
    auto erase = [activeFlag](auto& list) {
        std::erase_if(list, [activeFlag](const auto& e) { return e.active == activeFlag; });
    };
    erase(l.run);
    erase(l.fixedRun);
    erase(l.lateRun);
    UpdateCounts();
}

void VeskCacheCore::Run() {
    Pass(Lists().run, runCount, [](IVeskRun* s) { s->Run(); }, OnRun);
}
void VeskCacheCore::FixedRun() {
    Pass(Lists().fixedRun, fixedRunCount, [](IVeskFixedRun* s) { s->FixedRun(); }, OnFixedRun);
}
void VeskCacheCore::LateRun() {
    Pass(Lists().lateRun, lateRunCount, [](IVeskLateRun* s) { s->LateRun(); }, OnLateRun);
}

void VeskCacheCore::Reset() {
    AllLists& l = Lists();
    l.run.clear();
    l.fixedRun.clear();
    l.lateRun.clear();
    // With the counts at zero, a pass that is under way stops after its current system.
    UpdateCounts();
}

void VeskCacheCore::UpdateCounts() {
    const AllLists& l = Lists();
    runCount = static_cast<int>(l.run.size());
    fixedRunCount = static_cast<int>(l.fixedRun.size());
    lateRunCount = static_cast<int>(l.lateRun.size());
}

}  // namespace QRV::Global::Cache
