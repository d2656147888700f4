// A frame of the game scene in the thick of a day-30 attack (15 enemies, 20 gun bullets and a fireball
// in flight, bursts playing at High quality; update and physics, no drawing) against a frame of the
// same scene with no attack, both measured in the same run. Also counts the heap allocations of the
// attack's frames once the pools have grown.
// Goals: the attack adds at most 0.2 ms a frame, and allocates nothing per frame in steady state.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "DataBase/DB.h"
#include "EnemySystem/EnemyBase.h"
#include "Effects.h"
#include "core/Engine.h"
#include "core/Log.h"
#include "physics/PhysicsWorld.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "platform/Prefs.h"
#include "scenes/DefenceTemplates.h"
#include "scenes/Scenes.h"

#include "../support/CountedAllocations.h"

namespace {
using cv::bench::allocations;
}  // namespace

namespace {

using Clock = std::chrono::steady_clock;
namespace defence = scenes::defence;

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Enemies = 15, Bullets = 20, MeasuredFrames = 600;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The game scene on a store that has seen the first launch, at High quality.
class Battlefield {
public:
    Battlefield() {
        store_.SetInt("IsQTShowen", 1);
        cv::DataFolder::SetRoot(CV_BENCH_DATA_DIR);
        cv::Prefs::Install(&store_);
        scenes::RegisterAll(engine_);
        scenes::EnsureStore(engine_);
        engine_.LoadSceneNow("Game");
        for (int i = 0; i < 10; ++i) engine_.Frame(FrameSeconds);
    }
    ~Battlefield() {
        engine_.DestroyAll();
        cv::Prefs::Install(nullptr);
    }

    /// Keeps the attack at full strength: enemies that cannot die, bullets and a fireball always in
    /// the air, and a burst every few frames.
    void TopUp(int frame) {
        std::erase_if(enemies_, [](const cv::Ref<cv::SceneObject>& e) { return !e || !e->ActiveSelf(); });
        while (enemies_.size() < Enemies) {
            const auto index = enemies_.size() % defence::Enemies.size();
            const float side = enemies_.size() % 2 ? -1.0f : 1.0f;
            cv::SceneObject* e = engine_.Pool().Spawn(defence::Enemies[index], {side * (12.0f + enemies_.size()), -8.0f});
            e->GetComponent<EnemySystem::EnemyBase>()->hp = 30000;
            enemies_.push_back(e);
        }
        // Bullets fly through empty sky beside the fight, so the bursts stay at the rate set below
        // rather than at one per bullet replaced at once.
        std::erase_if(bullets_, [](const cv::Ref<cv::SceneObject>& b) { return !b || !b->ActiveSelf(); });
        while (bullets_.size() < Bullets) {
            const cv::Vec2 muzzle{35.0f + static_cast<float>(bullets_.size()), 12.0f};
            bullets_.push_back(engine_.Pool().Spawn(defence::GunBullet, muzzle, cv::Quat::FromDegrees(80.0f)));
        }
        if (!fireball_ || !fireball_->ActiveSelf()) fireball_ = engine_.Pool().Spawn(defence::Fireball, {5.0f, 6.0f});
        if (frame % 6 == 0) Effects::Instance->RedBlow({static_cast<float>(frame % 20) - 10.0f, -8.0f}, true);
    }

    double FrameMs() {
        const auto t0 = Clock::now();
        engine_.Frame(FrameSeconds);
        return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }

private:
    cv::PreferenceStore store_;  // never opened: in memory
    cv::Engine engine_;
    cv::PhysicsWorld world_{engine_};
    std::vector<cv::Ref<cv::SceneObject>> enemies_, bullets_;
    cv::Ref<cv::SceneObject> fireball_;
};

void BM_AttackFrameAgainstAQuietOne(benchmark::State& state) {
    cv::Log::SetQuiet(true);
    double quiet = 0, attack = 0, perFrame = 0;
    for (auto _ : state) {
        std::vector<double> quietFrames, attackFrames;
        {
            Battlefield field;
            for (int f = 0; f < MeasuredFrames; ++f) quietFrames.push_back(field.FrameMs());
        }
        Battlefield field;
        for (int f = 0; f < 600; ++f) {  // the pools grow to the attack's size
            field.TopUp(f);
            field.FrameMs();
        }
        const long before = allocations.load();
        for (int f = 0; f < MeasuredFrames; ++f) {
            field.TopUp(f);
            attackFrames.push_back(field.FrameMs());
        }
        perFrame = static_cast<double>(allocations.load() - before) / MeasuredFrames;
        quiet = Median(quietFrames);
        attack = Median(attackFrames);
    }
    state.counters["quiet_ms"] = quiet;
    state.counters["attack_ms"] = attack;
    state.counters["added_ms"] = attack - quiet;
    state.counters["allocations_per_frame"] = perFrame;
}
BENCHMARK(BM_AttackFrameAgainstAQuietOne)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
