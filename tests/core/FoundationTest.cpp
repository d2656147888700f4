// Frame order, empty handles and destruction, as scenes that load again and again rely on them.
#include <algorithm>
#include <string>
#include <vector>

#include "core/EmptyHandleError.h"
#include "core/Event.h"
#include "core/PhysicsStepper.h"
#include "core/Ref.h"
#include "support/EngineTest.h"

namespace cv {
namespace {

using test::EngineTest;
using Journal = std::vector<std::string>;

/// Notes every physics step in the journal.
class StepRecorder : public PhysicsStepper {
public:
    explicit StepRecorder(Journal& journal) : journal_(journal) {}
    void Step(float) override { journal_.push_back("step"); }

private:
    // Held by reference, so the journal must outlive the recorder.
    Journal& journal_;
};

class Starter : public Behaviour {
public:
    // Must be set before the first frame, because the hooks write through it without a check.
    Journal* journal = nullptr;
    std::string name;
    void Start() override { journal->push_back(name + ":Start"); }
    void FixedUpdate() override { journal->push_back(name + ":FixedUpdate"); }
};

/// Creates a newcomer from its first per-step hook, as a contact handler spawning a copy would.
class Spawner : public Starter {
public:
    void FixedUpdate() override {
        Starter::FixedUpdate();
        // Without this guard each later step would create another newcomer.
        if (spawned) return;
        spawned = true;
        auto& newcomer = GetEngine().CreateObject("newcomer").AddComponent<Starter>();
        // Setting the journal after AddComponent is early enough: Start and FixedUpdate do not run
        // inside that call.
        newcomer.journal = journal;
        newcomer.name = "newcomer";
    }
    bool spawned = false;
};

TEST_F(EngineTest, FirstFrameHooksComeBeforeThePhysicsStepsOfALongFrame) {
    StepRecorder physics(journal);
    engine.SetPhysics(&physics);
    auto& spawner = engine.CreateObject("spawner").AddComponent<Spawner>();
    spawner.journal = &journal;
    spawner.name = "spawner";
    // The newcomer is made during the first FixedUpdate pass and is not part of it. Its Start
    // comes before the second pass, in the same frame, and from there on it takes part in both
    // remaining steps.
    Step(1, 0.06f);  // three steps of 0.02 s
    EXPECT_EQ(journal, (Journal{"spawner:Start", "spawner:FixedUpdate", "step", "newcomer:Start",
                                "spawner:FixedUpdate", "newcomer:FixedUpdate", "step", "spawner:FixedUpdate",
                                "newcomer:FixedUpdate", "step"}));
    // The stepper is a local of this test while the engine belongs to the fixture and lives
    // longer, so the engine must let go of it first.
    engine.SetPhysics(nullptr);
}

// --- empty handles ----------------------------------------------------------------------------------

class Target : public Behaviour {
public:
    int Value() const { return 7; }
};

/// Reads through a handle in a hook and in a routine; the handle may be empty.
class Reader : public Behaviour {
public:
    Ref<Target> target;
    int updates = 0;
    void Update() override {
        // Counted before the handle is read, so an update that throws still shows up in the count.
        ++updates;
        read += target->Value();
    }
    // Runs up to the wait as soon as it is started and reads the handle a frame later, which gives
    // a test time to empty it. It uses the * operator where Update uses ->, so both ways of
    // dereferencing are covered. The step count comes last and stays 0 if the read throws.
    Routine ReadLater() {
        co_await WaitFrame{};
        read += (*target).Value();
        ++routineSteps;
    }
    int read = 0;
    int routineSteps = 0;
};

TEST(EmptyHandleErrorTest, NamesTheTypeOfTheHandle) {
    const Ref<Target> empty;
    // Get is the way to ask without risk: it returns null for an empty handle where -> throws.
    EXPECT_EQ(empty.Get(), nullptr);
    try {
        (void)empty->Value();
        FAIL() << "dereferencing an empty handle must throw";
    } catch (const EmptyHandleError& e) {
        EXPECT_NE(std::string(e.what()).find("cv::(anonymous namespace)::Target"), std::string::npos) << e.what();
    }
}

TEST_F(EngineTest, AnEmptyHandleInAHookOrARoutineIsLoggedWithTheObjectAndTheFrameGoesOn) {
    SceneObject& victim = engine.CreateObject("victim");
    Target& target = victim.AddComponent<Target>();
    Reader& reader = engine.CreateObject("reader").AddComponent<Reader>();
    Reader& bystander = engine.CreateObject("bystander").AddComponent<Reader>();
    reader.target = &target;
    bystander.target = &target;
    // Started while the target is still alive, so the routine is already waiting when the handle
    // goes empty.
    reader.StartRoutine(reader.ReadLater());
    // Empties the handles of both readers at once. In the coming frame each Update fails, and so
    // does the routine when it wakes.
    engine.Destroy(victim);
    Step();
    EXPECT_EQ(bystander.updates, 1) << "the next behaviour still ran";
    EXPECT_EQ(reader.routineSteps, 0);
    // The messages follow the order within the frame, the two updates in creation order and then
    // the routine, which is why index 2 is the routine. A wrong count stops the test before the
    // indexing below.
    ASSERT_EQ(errors.size(), 3u);  // both Updates and the routine
    EXPECT_NE(errors[0].find("Update of 'reader'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("empty handle to"), std::string::npos) << errors[0];
    EXPECT_NE(errors[2].find("routine of 'reader'"), std::string::npos) << errors[2];
    Step();
    EXPECT_EQ(reader.updates, 2) << "the failing behaviour runs again next frame";
}

// --- destruction ------------------------------------------------------------------------------------

/// Makes things under its own object from its disable or destroy hook.
class Builder : public Behaviour {
public:
    bool childOnDisable = false, childOnDestroy = false, componentOnDisable = false;
    // The handles are kept so that the test can ask afterwards whether the things made in the
    // hooks are still alive.
    Ref<SceneObject> madeOnDisable, madeOnDestroy;
    Ref<Target> addedOnDisable;
    void OnDisable() override {
        // The new object is hung under an owner that is already being destroyed, so it has to be
        // caught by the same destruction.
        if (childOnDisable) madeOnDisable = &GetEngine().CreateObject("late child", &Owner());
        if (componentOnDisable) addedOnDisable = &Owner().AddComponent<Target>();
    }
    void OnDestroy() override {
        if (childOnDestroy) madeOnDestroy = &GetEngine().CreateObject("posthumous child", &Owner());
    }
};

TEST_F(EngineTest, WhatTheDisableAndDestroyHooksMakeUnderADyingObjectGoesWithIt) {
    SceneObject& parent = engine.CreateObject("parent");
    Builder& builder = engine.CreateObject("builder", &parent).AddComponent<Builder>();
    builder.childOnDisable = builder.childOnDestroy = builder.componentOnDisable = true;
    // Destroys the parent and not the builder's own object, so the hooks run as part of taking
    // down a whole subtree.
    engine.Destroy(parent);
    // Checked before the frame ends: the handles must be empty as soon as Destroy returns. The
    // builder itself can still be read because its memory is freed only in the Step below.
    EXPECT_FALSE(builder.madeOnDisable) << "a child made in OnDisable";
    EXPECT_FALSE(builder.madeOnDestroy) << "a child made in OnDestroy";
    EXPECT_FALSE(builder.addedOnDisable) << "a component added in OnDisable";
    Step();
    const auto& objects = engine.Objects();
    // Both objects made in the hooks have "child" in their names, so this search finds either of
    // them if it was left in the engine's list.
    EXPECT_TRUE(std::none_of(objects.begin(), objects.end(), [](const auto& o) { return o->Name().find("child") != std::string::npos; }))
        << "nothing survives with a parent that is gone";
}

// --- listener lists ---------------------------------------------------------------------------------

class Listener : public Behaviour {
public:
    void Hear() { ++heard; }
    int heard = 0;
};

TEST_F(EngineTest, ListsDropTheEntriesOfDestroyedListeners) {
    Event<> e;
    Listener& keeper = engine.CreateObject("keeper").AddComponent<Listener>();
    e.Add(&keeper, &Listener::Hear);
    for (int load = 0; load < 20; ++load) {  // each load subscribes 100 listeners that die with it
        std::vector<SceneObject*> scene;
        for (int i = 0; i < 100; ++i) {
            scene.push_back(&engine.CreateObject("listener"));
            e.Add(&scene.back()->AddComponent<Listener>(), &Listener::Hear);
        }
        for (SceneObject* o : scene) engine.Destroy(*o);
        // Frees the listeners of this load. None of them unsubscribes, so their entries are left
        // for the event to clear away.
        Step();
    }
    EXPECT_EQ(e.Count(), 1u);
    // At most 101 listeners are alive at a time, the keeper and one load of 100, and the list may
    // hold twice that. Without any sweeping it would have grown to 2001 entries.
    EXPECT_LE(e.StoredCount(), 2u * 101) << "swept without an invoke too";
    e.Invoke();
    // An invoke clears out the dead entries that were still stored, leaving the keeper alone.
    EXPECT_EQ(e.StoredCount(), 1u);
    EXPECT_EQ(keeper.heard, 1);
}

}  // namespace
}  // namespace cv
