// A frame pass of the dispatcher over 10,000 systems against a plain loop over a vector of interface
// pointers to the same components that makes the same bool test and virtual call, so both walk the
// same memory.
// Reports the time ratio (goal: at most 1.15) and heap allocations per pass (goal: 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "VeskCache/VeskCache/VeskCache.h"
#include "VeskCache/VeskCache/VeskCacheCore.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "core/Engine.h"
#include "core/Log.h"

#include "../support/CountedAllocations.h"

namespace {
using cv::bench::allocations;
}  // namespace

namespace {

using namespace QRV::Global::Cache;

class Ticker : public VeskCache, public IVeskRun {
public:
    void Run() override { benchmark::DoNotOptimize(++ticks); }
    long ticks = 0;
};

constexpr int Systems = 10000;

void BM_DispatcherPassAgainstPlainLoop(benchmark::State& state) {
    cv::Log::SetQuiet(true);
    cv::Engine engine;
    {
        cv::BuildScope scope(engine);
        for (int i = 0; i < Systems; ++i) {
            cv::SceneObject& o = engine.CreateObject("system");
            o.AddComponent<Ticker>();
            o.AddComponent<VeskCacheInstallMachine>();
        }
    }
    // The baseline: what a hand-written loop over the same components would do.
    std::vector<IVeskRun*> plain;
    for (const auto& o : engine.Objects()) plain.push_back(o->GetComponent<Ticker>());

    using Clock = std::chrono::steady_clock;
    Clock::duration dispatcherTime{}, plainTime{};
    long passes = 0;
    long allocationsInPasses = 0;
    auto dispatcherPass = [&] {
        const long before = allocations.load();
        const auto t0 = Clock::now();
        VeskCacheCore::Run();
        dispatcherTime += Clock::now() - t0;
        allocationsInPasses += allocations.load() - before;
    };
    auto plainPass = [&] {
        const auto t0 = Clock::now();
        for (IVeskRun* system : plain)
            if (system->IsActive()) system->Run();
        plainTime += Clock::now() - t0;
    };
    for (auto _ : state) {
        // Alternate which pass goes first: the first one after a pause pays for cold caches.
        if (passes % 2 == 0) {
            dispatcherPass();
            plainPass();
        } else {
            plainPass();
            dispatcherPass();
        }
        ++passes;
    }
    state.counters["ratio"] = static_cast<double>(dispatcherTime.count()) / static_cast<double>(plainTime.count());
    state.counters["allocs_per_pass"] = static_cast<double>(allocationsInPasses) / static_cast<double>(passes);
    state.counters["dispatch_us"] =
        std::chrono::duration<double, std::micro>(dispatcherTime).count() / static_cast<double>(passes);
    state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plainTime).count() / static_cast<double>(passes);
}
BENCHMARK(BM_DispatcherPassAgainstPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
