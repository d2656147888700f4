/*
 * Pins down how components are installed into the run, fixed-run and late-run lists and how a pump
 * component drives those lists frame by frame. Test components write each call into a shared
 * journal, so one comparison shows both what ran and in what order. The lists and their
 * notifications are static in VeskCacheCore, while the components live in the fixture's engine.
 * Many tests step frames of zero length, which hold no physics step and keep FixedRun entries out
 * of the journal. The last test covers small conversion and comparison helpers.
 */
#include <cmath>
#include <stdexcept>

#include "VeskCache/System/ConvertExt.h"
#include "VeskCache/System/SimpleExt.h"
#include "VeskCache/VeskCache/VeskCache.h"
#include "VeskCache/VeskCache/VeskCacheCore.h"
#include "VeskCache/VeskCache/VeskCacheEntry.h"
#include "VeskCache/VeskCache/VeskCacheInstallMachine.h"
#include "VeskCache/VeskCache/VeskCacheInstallable.h"
#include "support/EngineTest.h"

namespace {

using namespace QRV::Global::Cache;
using cv::SceneObject;

/// A driven component that notes its work in a shared journal.
class Worker : public VeskCache, public IVeskInit, public IVeskRun, public IVeskFixedRun {
public:
    Worker(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Init() override { journal_->push_back(name_ + ":Init"); }
    void Run() override {
        journal_->push_back(name_ + ":Run");
        // The hook comes after the journal entry, so a call that throws or changes the lists is
        // still on record.
        if (onRun) onRun();
    }
    void FixedRun() override { journal_->push_back(name_ + ":FixedRun"); }
    std::function<void()> onRun;

private:
    std::vector<std::string>* journal_;
    std::string name_;
};

// It implements no pass interface, so installing it should call Init and add it to no list.
class InitOnly : public VeskCache, public IVeskInit {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

class VeskCacheTest : public cv::test::EngineTest {
protected:
    // The pump is made before any worker; without it stepping a frame would not run the lists.
    VeskCacheTest() { pump = &engine.CreateObject("pump").AddComponent<VeskCacheEntry>(); }

    // The worker goes on before its install machines, all in one build scope, because a component
    // added after the object's first enable is not registered. Each machine installs the worker
    // again, so machines = 2 gives two Init calls and two entries in the run list.
    Worker& MakeWorker(const std::string& name, int machines = 1) {
        cv::BuildScope scope(engine);
        SceneObject& o = engine.CreateObject(name);
        Worker& w = o.AddComponent<Worker>(&journal, name);
        for (int i = 0; i < machines; ++i) o.AddComponent<VeskCacheInstallMachine>();
        return w;
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }

    VeskCacheEntry* pump = nullptr;
};

TEST_F(VeskCacheTest, InitOnlyObjectIsInitialisedOnceAndInNoList) {
    SceneObject& o = engine.CreateObject("block");
    InitOnly& b = o.AddComponent<InitOnly>();
    o.AddComponent<VeskCacheInstallMachine>();
    EXPECT_EQ(b.inits, 1);
    // The counts cannot be negative, so a sum of 0 proves all three lists empty.
    EXPECT_EQ(VeskCacheCore::RunCount() + VeskCacheCore::FixedRunCount() + VeskCacheCore::LateRunCount(), 0);
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(b.inits, 1);
}

// Worker has both frame and physics work, so a single install puts one entry in each of two lists.
// Registration by itself runs nothing: the journal holds Init alone.
TEST_F(VeskCacheTest, InitComesBeforeRegistrationAndActivation) {
    Worker& w = MakeWorker("w");
    EXPECT_EQ(journal, (std::vector<std::string>{"w:Init"}));
    EXPECT_TRUE(w.IsActive());
    EXPECT_EQ(VeskCacheCore::RunCount(), 1);
    EXPECT_EQ(VeskCacheCore::FixedRunCount(), 1);
}

TEST_F(VeskCacheTest, OneRemovalTakesTheSystemOutOfBothLists) {
    Worker& w = MakeWorker("w");
    VeskCacheCore::RemoveSystem(&w);
    EXPECT_EQ(VeskCacheCore::RunCount(), 0);
    EXPECT_EQ(VeskCacheCore::FixedRunCount(), 0);
}

// Of the three frames the middle one finds the object inactive, which leaves two Run entries. The
// count stays at 1 while it sleeps, so waking it needs no new install, and Init stays at one call.
TEST_F(VeskCacheTest, DormantObjectIsSkippedKeptAndNotInitialisedAgain) {
    Worker& w = MakeWorker("w");
    Step();
    w.Owner().SetActive(false);
    Step();
    EXPECT_EQ(VeskCacheCore::RunCount(), 1);
    w.Owner().SetActive(true);
    Step();
    EXPECT_EQ(Count("w:Init"), 1);
    EXPECT_EQ(Count("w:Run"), 2);
}

// Entries are not merged: one frame calls Run twice, and RemoveSystem takes out a single entry per
// list. A system installed twice needs two removals to be gone.
TEST_F(VeskCacheTest, TwoMachinesRunTheSystemTwiceAndOneRemovalLeavesOne) {
    Worker& w = MakeWorker("w", 2);
    EXPECT_EQ(Count("w:Init"), 2);
    Step();
    EXPECT_EQ(Count("w:Run"), 2);
    VeskCacheCore::RemoveSystem(&w);
    EXPECT_EQ(VeskCacheCore::RunCount(), 1);
}

// The order matters: the pump goes first and empties the lists, so the worker is destroyed when
// there is no entry of it left to remove.
TEST_F(VeskCacheTest, DestroyingThePumpEmptiesTheListsAndLaterRemovalsAreHarmless) {
    Worker& w = MakeWorker("w");
    engine.Destroy(pump->Owner());
    EXPECT_EQ(VeskCacheCore::RunCount(), 0);
    engine.Destroy(w.Owner());
    Step();
    EXPECT_EQ(VeskCacheCore::RunCount(), 0);
}

TEST_F(VeskCacheTest, ThreeHundredSystemsRunInRegistrationOrder) {
    for (int i = 0; i < 300; ++i) MakeWorker(std::to_string(i));
    // Building the workers wrote 300 Init entries, which would upset the exact count below.
    journal.clear();
    Step(1, 0.0f);
    ASSERT_EQ(journal.size(), 300u);
    for (int i = 0; i < 300; ++i) ASSERT_EQ(journal[i], std::to_string(i) + ":Run");
}

// When a leaves index 0, b moves down into its place while the pass goes on at index 1, which now
// holds c. So b misses this frame and runs again in the next. Code that removes a system from
// within Run has to allow for that.
TEST_F(VeskCacheTest, RemovalDuringAPassSkipsTheNextEntryOnce) {
    Worker& a = MakeWorker("a");
    MakeWorker("b");
    MakeWorker("c");
    a.onRun = [&] {
        VeskCacheCore::RemoveSystem(&a);
        a.onRun = nullptr;
    };
    journal.clear();
    Step(1, 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Run", "c:Run"}));
    journal.clear();
    Step(1, 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:Run", "c:Run"}));
}

// The new system is appended behind a, and the running pass reaches it before ending. Its Init
// comes during the install, in the middle of a's Run, and so stands before its own Run.
TEST_F(VeskCacheTest, SystemAddedDuringAPassRunsInTheSamePass) {
    Worker& a = MakeWorker("a");
    a.onRun = [&] {
        a.onRun = nullptr;
        MakeWorker("late");
    };
    journal.clear();
    Step(1, 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Run", "late:Init", "late:Run"}));
}

// Since a throws in both frames, b never gets a turn. The exception does not leave Step: it
// becomes one error per frame, and a stays in the list to be called again.
TEST_F(VeskCacheTest, FailureEndsThePassAndTheNextPassStartsOver) {
    Worker& a = MakeWorker("a");
    MakeWorker("b");
    a.onRun = [&] { throw std::runtime_error("broken system"); };
    journal.clear();
    Step(2, 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Run", "a:Run"}));
    EXPECT_EQ(errors.size(), 2u);
}

// Switching the object off and on does not search it again for components, so the count covers the
// first worker alone.
TEST_F(VeskCacheTest, ComponentsAddedAfterFirstEnableAreNeverRegistered) {
    Worker& w = MakeWorker("w");
    w.Owner().AddComponent<Worker>(&journal, "extra");
    w.Owner().SetActive(false);
    w.Owner().SetActive(true);
    EXPECT_EQ(VeskCacheCore::RunCount(), 1);
}

// A destroyed system never runs again: not later in the pass that destroyed it, not in the next one,
// whether it went alone or with its object and install machine.
TEST_F(VeskCacheTest, DestroyedSystemLeavesTheListsAtOnce) {
    // The first round destroys just the component and leaves its object alive; the second takes
    // the object with everything on it.
    for (bool withObject : {false, true}) {
        SCOPED_TRACE(withObject ? "with its object" : "alone");
        Worker& killer = MakeWorker("killer");
        Worker& victim = MakeWorker("victim");
        killer.onRun = [&] {
            if (withObject)
                engine.Destroy(victim.Owner());
            else
                engine.Destroy(static_cast<cv::Component&>(victim));
            // Two systems were registered, so 1 means the victim is already out while the pass is
            // still running, not at the end of the frame.
            EXPECT_EQ(VeskCacheCore::RunCount(), 1) << "gone from the lists right after Destroy";
            EXPECT_EQ(VeskCacheCore::FixedRunCount(), 1);
            killer.onRun = nullptr;  // last: this drops the lambda itself
        };
        journal.clear();
        Step(1, 0.0f);
        Step(1, 0.0f);
        EXPECT_EQ(journal, (std::vector<std::string>{"killer:Run", "killer:Run"}));
        // The killer has to go before the second round, or its leftover entry would raise the
        // counts expected to be 1.
        engine.Destroy(killer.Owner());
        Step(1, 0.0f);
    }
}

// The pool hands back the same object, so the second Spawn is a reactivation and not a new
// install. The first frame finds the coin idle and the second finds it awake, hence one Run from
// two frames.
TEST_F(VeskCacheTest, PooledCopyInitialisesOnceAndSleepsWhileIdle) {
    engine.Templates().Register("Coin", [this](cv::Engine& e) -> SceneObject& {
        SceneObject& o = e.CreateObject("Coin");
        o.AddComponent<Worker>(&journal, "coin");
        o.AddComponent<VeskCacheInstallMachine>();
        return o;
    });
    SceneObject* coin = engine.Pool().Spawn("Coin", {});
    engine.Pool().Despawn(*coin);
    Step();
    EXPECT_EQ(engine.Pool().Spawn("Coin", {}), coin);
    Step();
    EXPECT_EQ(Count("coin:Init"), 1);
    EXPECT_EQ(Count("coin:Run"), 1) << "an idle copy stays registered but is skipped";
    EXPECT_EQ(VeskCacheCore::RunCount(), 1);
}

/// A driven component with frame work and late work.
class LateWorker : public VeskCache, public IVeskRun, public IVeskLateRun {
public:
    LateWorker(std::vector<std::string>* journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Run() override { journal_->push_back(name_ + ":Run"); }
    void LateRun() override { journal_->push_back(name_ + ":LateRun"); }

private:
    std::vector<std::string>* journal_;
    std::string name_;
};

class LatePassTest : public VeskCacheTest {
protected:
    // LateWorker has no Init, so building one leaves the journal empty and tests can compare it
    // without clearing it first.
    LateWorker& MakeLateWorker(const std::string& name) {
        cv::BuildScope scope(engine);
        SceneObject& o = engine.CreateObject(name);
        LateWorker& w = o.AddComponent<LateWorker>(&journal, name);
        o.AddComponent<VeskCacheInstallMachine>();
        return w;
    }
};

// The late pass waits for the whole run list: a:LateRun comes after b:Run, not straight after
// a:Run.
TEST_F(LatePassTest, LateWorkRunsOnceAFrameAfterAllFrameWork) {
    MakeLateWorker("a");
    MakeLateWorker("b");
    EXPECT_EQ(VeskCacheCore::LateRunCount(), 2);
    EXPECT_EQ(VeskCacheCore::RunCount(), 2);
    Step(2, 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Run", "b:Run", "a:LateRun", "b:LateRun",  //
                                                 "a:Run", "b:Run", "a:LateRun", "b:LateRun"}));
}

TEST_F(LatePassTest, DormantLateSystemsAreSkippedAndRemovedOnesGone) {
    LateWorker& a = MakeLateWorker("a");
    LateWorker& b = MakeLateWorker("b");
    a.Owner().SetActive(false);
    Step(1, 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b:Run", "b:LateRun"}));
    VeskCacheCore::RemoveSystem(&b);
    // The entry left is a, asleep but still registered; once awake it takes part in both passes
    // without another install.
    EXPECT_EQ(VeskCacheCore::LateRunCount(), 1);
    a.Owner().SetActive(true);
    journal.clear();
    Step(1, 0.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:Run", "a:LateRun"}));
}

/// Notes the pass notifications in the journal.
class PassListener : public cv::Behaviour {
public:
    explicit PassListener(std::vector<std::string>* journal) : journal_(journal) {}
    void AfterRun() { journal_->push_back("OnRun"); }
    void AfterFixedRun() { journal_->push_back("OnFixedRun"); }
    void AfterLateRun() { journal_->push_back("OnLateRun"); }

private:
    std::vector<std::string>* journal_;
};

// Adds a listener to the three static pass notifications, so the journal shows where each pass
// ends as well as what ran in it.
class PassNotificationTest : public LatePassTest {
protected:
    PassNotificationTest() {
        PassListener& listener = engine.CreateObject("listener").AddComponent<PassListener>(&journal);
        VeskCacheCore::OnRun.Add(&listener, &PassListener::AfterRun);
        VeskCacheCore::OnFixedRun.Add(&listener, &PassListener::AfterFixedRun);
        VeskCacheCore::OnLateRun.Add(&listener, &PassListener::AfterLateRun);
        Step(1, 0.0f);  // the pump's first frame: its per-step calls start with the next one
        journal.clear();
    }
    // The notifications outlive this engine; left in place, they would keep referring to a
    // listener that is destroyed with it.
    ~PassNotificationTest() override {
        VeskCacheCore::OnRun.Clear();
        VeskCacheCore::OnFixedRun.Clear();
        VeskCacheCore::OnLateRun.Clear();
    }
};

// A frame of 0.05 s holds two physics steps of 0.02 s; each pass is followed by its notification.
TEST_F(PassNotificationTest, EachPassIsFollowedByItsNotification) {
    MakeWorker("w");
    MakeLateWorker("l");
    journal.clear();
    Step(1, 0.05f);
    EXPECT_EQ(journal, (std::vector<std::string>{"w:FixedRun", "OnFixedRun", "w:FixedRun", "OnFixedRun", "w:Run",
                                                 "l:Run", "OnRun", "l:LateRun", "OnLateRun"}));
}

// The game registers no late work at all: the late notification still follows every frame.
TEST_F(PassNotificationTest, NotificationsFollowEvenEmptyPasses) {
    // Each frame holds two steps of 0.02 s and leaves 0.01 s, which carries over. If the rest were
    // dropped, three frames would give six steps instead of seven.
    Step(3, 0.05f);  // 0.15 s: seven physics steps
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnRun"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnLateRun"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnFixedRun"), 7);
}

// Records the three enable hooks of VeskCacheInstallable, which this class uses directly, without
// an install machine.
class SelfInstalling : public VeskCacheInstallable {
public:
    explicit SelfInstalling(std::vector<std::string>* journal) : journal_(journal) {}

protected:
    void OnPreEnable() override { journal_->push_back("pre"); }
    void OnFirstEnable() override { journal_->push_back("first"); }
    void OnLateEnable() override { journal_->push_back("late"); }

private:
    std::vector<std::string>* journal_;
};

// The first activation gives pre, first, late; switching off adds nothing, and the second
// activation gives pre, late. One-time setup therefore belongs in OnFirstEnable.
TEST_F(VeskCacheTest, EnableProtocolRunsFirstEnableOnlyOnce) {
    SceneObject& o = engine.CreateObject("self");
    o.AddComponent<SelfInstalling>(&journal);
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"pre", "first", "late", "pre", "late"}));
}

TEST(VeskCacheHelpers, ConversionsAndComparisons) {
    using QRV::Global::System::ConvertExt;
    using QRV::Global::System::SimpleExt;
    EXPECT_EQ(ConvertExt::ToInt(true), 1);
    // The fraction is cut off towards zero; rounding down would give -3.
    EXPECT_EQ(ConvertExt::ToInt(-2.9f), -2);
    EXPECT_TRUE(ConvertExt::ToBool(1));
    // Unlike the C++ conversion, where every nonzero value is true, 2, -1 and 0.999 all give false
    // here.
    EXPECT_FALSE(ConvertExt::ToBool(2));
    EXPECT_FALSE(ConvertExt::ToBool(-1));
    EXPECT_FALSE(ConvertExt::ToBool(0.999f));
    // For a vector, null means having no elements.
    EXPECT_TRUE(SimpleExt::IsNull(std::vector<int>{}));
    EXPECT_FALSE(SimpleExt::IsNull(std::vector<int>{1}));
    EXPECT_TRUE(SimpleExt::IsEqual(std::optional<std::string>{}, std::optional<std::string>{}));
    EXPECT_FALSE(SimpleExt::IsEqual(std::optional<std::string>{"a"}, std::optional<std::string>{}));
    // The second value is the very next float above 1, the smallest difference there can be on
    // that side.
    EXPECT_FALSE(SimpleExt::IsEqual(1.0f, std::nextafter(1.0f, 2.0f))) << "no tolerance";
}

}  // namespace
