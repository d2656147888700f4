/*
 * Exercises a listener list through its subscribe, remove and invoke calls, with behaviours that
 * count what they hear. Listeners belong to engine objects, so they can die while still
 * subscribed, and Step is what really frees them. Other cases change the list from inside a call
 * or throw from one.
 */
#include "core/Event.h"

#include "support/EngineTest.h"

namespace cv {
namespace {

using test::EngineTest;

class Listener : public Behaviour {
public:
    void Hear() { ++heard; }
    void Other() { ++others; }
    void AddAnother() { event->Add(this, &Listener::Other); }
    // Unsubscribes before counting, so the count also shows that the rest of a handler runs
    // normally once its own entry is gone.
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
    // Drops just the later of the two Hear entries, leaving one Hear and one Other to be called.
    e.RemoveLast(&l, &Listener::Hear);
    e.Invoke();
    EXPECT_EQ(l.heard, 1);
    EXPECT_EQ(l.others, 1);
    e.Add(&l, &Listener::Hear);
    // Hear is in the list twice again at this point and both entries must go, so the next invoke
    // raises only others.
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
    // AddAnother and RemoveSelf reach the event through this pointer, so it has to be set before
    // the first invoke.
    l.event = &e;
    e.Add(&l, &Listener::RemoveSelf);
    e.Add(&l, &Listener::AddAnother);
    e.Invoke();  // the snapshot still calls both
    EXPECT_EQ(l.heard, 1);
    EXPECT_EQ(l.others, 0) << "a listener added meanwhile waits for the next invocation";
    // The list now holds AddAnother and the Other it added. RemoveSelf is gone, so heard stays at
    // 1.
    e.Invoke();
    EXPECT_EQ(l.heard, 1);
    EXPECT_EQ(l.others, 1);
}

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
    // Added after the throwing listener, so receiving the 7 proves that the exception did not cut
    // the invocation short.
    e.Add(&good, &Good::Take);
    e.Invoke(7);
    EXPECT_EQ(good.got, 7);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace cv
