/*
 * Registers component methods with events, invokes them and counts the calls. Invoke works from a
 * snapshot of the list: a listener added during the run waits for the next one, but a listener
 * removed or destroyed before its turn is skipped. Each registration is a pair of object and
 * method, and the same pair may be registered more than once. The engine fixture supplies the
 * objects, the frame step that finishes their destruction, and the list of logged errors.
 */
#include "core/Event.h"

#include <functional>
#include <string>

#include "support/EngineTest.h"

namespace cv {
namespace {

using test::EngineTest;

// Counts calls in two separate counters, so a test can tell which registration ran. The methods
// that change the list do so from inside the call; AddAnother needs event to be set first.
class Listener : public Behaviour {
public:
    void Hear() { ++heard; }
    void Other() { ++others; }
    void AddAnother() { event->Add(this, &Listener::Other); }
    void RemoveSelf() { event->RemoveAll(this, &Listener::RemoveSelf); ++heard; }
    int heard = 0;
    int others = 0;
    Event<>* event = nullptr;
};

TEST_F(EngineTest, RemoveAllAndRemoveLastRules) {
    Event<> e;
    Listener& l = engine.CreateObject("l").AddComponent<Listener>();
    e.Add(&l, &Listener::Hear);
    e.Add(&l, &Listener::Other);
    e.Add(&l, &Listener::Hear);
    // Hear is registered twice at this point and only one of the two goes, so the next invoke
    // counts it once.
    e.RemoveLast(&l, &Listener::Hear);
    e.Invoke();
    EXPECT_EQ(l.heard, 1);
    EXPECT_EQ(l.others, 1);
    e.Add(&l, &Listener::Hear);
    // Both Hear registrations go, the one left from before and the one just added. Other is a
    // different pair on the same object and stays, which is why others reaches 2.
    e.RemoveAll(&l, &Listener::Hear);
    e.Invoke();
    EXPECT_EQ(l.heard, 1);
    EXPECT_EQ(l.others, 2);
}

TEST_F(EngineTest, DestroyedListenerIsSkipped) {
    Event<> e;
    SceneObject& a = engine.CreateObject("a");
    Listener& first = a.AddComponent<Listener>();
    Listener& second = engine.CreateObject("b").AddComponent<Listener>();
    e.Add(&first, &Listener::Hear);
    e.Add(&second, &Listener::Hear);
    engine.Destroy(a);
    Step();  // first's memory is gone now
    e.Invoke();
    EXPECT_EQ(second.heard, 1);
    EXPECT_EQ(e.Count(), 1u);
}

TEST_F(EngineTest, ListenersMayChangeTheListWhileItRuns) {
    Event<> e;
    Listener& l = engine.CreateObject("l").AddComponent<Listener>();
    l.event = &e;
    e.Add(&l, &Listener::RemoveSelf);
    e.Add(&l, &Listener::AddAnother);
    e.Invoke();  // the snapshot still calls both
    EXPECT_EQ(l.heard, 1);
    EXPECT_EQ(l.others, 0) << "a listener added meanwhile waits for the next invocation";
    // The list now holds AddAnother and one Other. AddAnother registers a second Other during this
    // run, and that one waits in turn, so others becomes 1 and not 2.
    e.Invoke();
    EXPECT_EQ(l.heard, 1);
    EXPECT_EQ(l.others, 1);
}

/// How an earlier listener takes a later one off the list.
enum class Removal { RemoveAll, RemoveLast, Clear };

class EventRemovalTest : public EngineTest, public ::testing::WithParamInterface<Removal> {};

// A listener taken off by an earlier one in the same invoke is not called by the snapshot, even when
// its pair is added back meanwhile: that new registration waits for the next invoke like any other.
TEST_P(EventRemovalTest, AListenerRemovedByAnEarlierOneIsNotCalledInThatInvoke) {
    Event<> e;
    // The names follow the order of registration further down, not the order of creation here.
    Listener& later = engine.CreateObject("later").AddComponent<Listener>();
    Listener& earlier = engine.CreateObject("earlier").AddComponent<Listener>();
    int removals = 0;
    struct Remover : Behaviour {
        std::function<void()> act;
        void Act() { act(); }
    };
    Remover& remover = earlier.Owner().AddComponent<Remover>();
    remover.act = [&] {
        // Counts every call but acts only on the first. Acting again in the second invoke would
        // remove the new registration before its turn, and later.heard would stay 0.
        if (removals++ > 0) return;
        switch (GetParam()) {
            case Removal::RemoveAll: e.RemoveAll(&later, &Listener::Hear); break;
            case Removal::RemoveLast: e.RemoveLast(&later, &Listener::Hear); break;
            case Removal::Clear: e.Clear(); break;
        }
        e.Add(&later, &Listener::Hear);
    };
    e.Add(&remover, &Remover::Act);
    e.Add(&later, &Listener::Hear);
    e.Invoke();
    EXPECT_EQ(later.heard, 0) << "the removed registration was still called";
    e.Invoke();
    EXPECT_EQ(later.heard, 1) << "the registration added back is called from the next invoke on";
    // Clear takes the remover off as well and only Hear is added back, so the remover runs once.
    // The other two ways leave it registered, and it runs in both invokes.
    EXPECT_EQ(removals, GetParam() == Removal::Clear ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Ways, EventRemovalTest,
                         ::testing::Values(Removal::RemoveAll, Removal::RemoveLast, Removal::Clear),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Removal::RemoveAll: return std::string("RemoveAll");
                                 case Removal::RemoveLast: return std::string("RemoveLast");
                                 case Removal::Clear: return std::string("Clear");
                             }
                             return std::string();
                         });

TEST_F(EngineTest, ListenerExceptionIsLoggedAndTheNextStillRuns) {
    struct Bad : Behaviour {
        void Fail(int) { throw std::runtime_error("bad listener"); }
    };
    struct Good : Behaviour {
        void Take(int v) { got = v; }
        int got = 0;
    };
    Event<int> e;
    Bad& bad = engine.CreateObject("bad").AddComponent<Bad>();
    Good& good = engine.CreateObject("good").AddComponent<Good>();
    e.Add(&bad, &Bad::Fail);
    e.Add(&good, &Good::Take);
    e.Invoke(7);
    EXPECT_EQ(good.got, 7);
    // The exception does not leave Invoke: it becomes one logged error, and the listener
    // registered after the throwing one still gets its argument.
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace cv
