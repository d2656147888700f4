#pragma once
#include <vector>

#include "IVeskCached.h"
#include "core/Event.h"

namespace QRV::Global::Cache {

/// The process-wide lists of driven components and the passes over them. Entries are visited in
/// registration order; the bound is re-read before every step, so systems added during a pass run in
/// it and a removal never reads past the end.
class VeskCacheCore {
public:
    template <class T>
    struct Entry {
        T* system;
        const bool* active;  // the system's IsActive() flag
    };

    static void AddSystem(IVeskCached* system);
    static void RemoveSystem(IVeskCached* system);
    static void Run();
    static void FixedRun();
    static void LateRun();
    static void Reset();

    static const std::vector<Entry<IVeskRun>>& RunSystems() { return Lists().run; }
    static const std::vector<Entry<IVeskFixedRun>>& FixedRunSystems() { return Lists().fixedRun; }
    static const std::vector<Entry<IVeskLateRun>>& LateRunSystems() { return Lists().lateRun; }
    static int RunCount() { return runCount; }
    static int FixedRunCount() { return fixedRunCount; }
    static int LateRunCount() { return lateRunCount; }

    /// Raised after every pass of its kind while it has listeners.
    static inline cv::Event<> OnRun;
    static inline cv::Event<> OnFixedRun;
    static inline cv::Event<> OnLateRun;

private:
    friend class VeskCache;
    struct AllLists {
        AllLists();
        std::vector<Entry<IVeskRun>> run;
        std::vector<Entry<IVeskFixedRun>> fixedRun;
        std::vector<Entry<IVeskLateRun>> lateRun;
    };
    static AllLists& Lists();
    static void UpdateCounts();
    /// Drops every entry whose active flag is this one: the system was destroyed, so it is found by
    /// its flag rather than through casts.
    static void Forget(const bool* activeFlag);

    static inline int runCount = 0;
    static inline int fixedRunCount = 0;
    static inline int lateRunCount = 0;
};

}  // namespace QRV::Global::Cache
