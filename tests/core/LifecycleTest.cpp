/*
 * Follows objects and their components from creation through frames to destruction, mostly by
 * comparing a journal of hook names with the expected order. Step drives whole frames, and the
 * journal is cleared between phases so that each comparison covers one phase. Destroy takes effect
 * at once for handles and hooks, while memory is freed by the next Step, so several tests look at
 * the state on both sides of that call. Further tests cover tags, component search, transforms and
 * the time scale.
 */
#include <stdexcept>

#include "support/EngineTest.h"

namespace cv {
namespace {

using test::EngineTest;

/// Records every hook it receives into a shared journal.
class Recorder : public Behaviour {
public:
    // The recorder does not own the journal. Even OnDestroy writes to it, so it must outlive the
    // component.
    explicit Recorder(std::vector<std::string>* journal, std::string tag = "") : journal_(journal), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // With the tag a, the Awake hook is noted as a:Awake; an untagged recorder notes the bare hook
    // name. Tags are needed once two recorders share a journal.
    void Note(const char* hook) { journal_->push_back(tag_.empty() ? hook : tag_ + ":" + hook); }
    std::vector<std::string>* journal_;
    std::string tag_;
};

using Journal = std::vector<std::string>;

TEST_F(EngineTest, HooksRunInFrameOrder) {
    Journal& j = journal;
    // Awake and OnEnable run inside AddComponent, while Start waits for the first frame.
    engine.CreateObject("a").AddComponent<Recorder>(&j);
    EXPECT_EQ(j, (Journal{"Awake", "OnEnable"}));
    j.clear();
    Step(1, 0.02f);  // the first-frame hooks come before the physics step
    EXPECT_EQ(j, (Journal{"Start", "FixedUpdate", "Update", "LateUpdate"}));
    j.clear();
    Step(1, 0.02f);
    EXPECT_EQ(j, (Journal{"FixedUpdate", "Update", "LateUpdate"}));
    j.clear();
    Step(1, 0.0f);  // no physics step in a zero-length frame
    EXPECT_EQ(j, (Journal{"Update", "LateUpdate"}));
}

TEST_F(EngineTest, BuildScopeDefersAwakeUntilValuesAreSet) {
    Journal& j = journal;
    {
        // While the scope is open, hooks are held back so that fields can be filled in first.
        // Closing it releases them component by component: a gets both Awake and OnEnable before b
        // gets its Awake.
        BuildScope scope(engine);
        engine.CreateObject("a").AddComponent<Recorder>(&j, "a");
        engine.CreateObject("b").AddComponent<Recorder>(&j, "b");
        EXPECT_TRUE(j.empty());
    }
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
}

TEST_F(EngineTest, DeactivatingParentDisablesChildrenAndWaitsWithAwake) {
    Journal& j = journal;
    SceneObject& parent = engine.CreateObject("parent");
    SceneObject& child = engine.CreateObject("child", &parent);
    // Switched off before the component is added, so its Awake has not run yet and must be made up
    // for on activation.
    parent.SetActive(false);
    child.AddComponent<Recorder>(&j);
    EXPECT_TRUE(j.empty()) << "no Awake on an inactive object";
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"Awake", "OnEnable"}));
    j.clear();
    parent.SetActive(false);
    EXPECT_EQ(j, (Journal{"OnDisable"}));
    // The child's own flag is untouched by its parent. Whether it counts as active in the
    // hierarchy depends on both.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    j.clear();
    Step();
    EXPECT_TRUE(j.empty()) << "an inactive object gets no per-frame calls";
}

TEST_F(EngineTest, DestroyMarksAtOnceAndFreesAtFrameEnd) {
    Journal& j = journal;
    SceneObject& parent = engine.CreateObject("parent");
    SceneObject& child = engine.CreateObject("child", &parent);
    Recorder& r = child.AddComponent<Recorder>(&j);
    Ref<SceneObject> parentRef = &parent;
    Ref<Recorder> childRef = &r;
    // Lets the first-frame hooks pass, so that after the clear the journal can hold nothing but
    // the hooks of the destruction.
    Step();
    j.clear();
    // Handles go empty and the hooks run within this call. Parent and child both stay in the
    // object list until the next Step, so plain references to them are still usable in between.
    engine.Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_EQ(j, (Journal{"OnDisable", "OnDestroy"}));
    EXPECT_EQ(engine.Objects().size(), 2u) << "memory lives until the end of the frame";
    Step();
    EXPECT_TRUE(engine.Objects().empty());
    EXPECT_EQ(j.size(), 2u) << "no further callbacks";
}

TEST_F(EngineTest, FlushFreesEverythingDestroyedInAFrameAndKeepsTheRest) {
    // A mine's worth of objects: every third one destroyed, every fifth survivor loses a component,
    // a child goes with its parent, and one object is made under a destroyed one.
    std::vector<SceneObject*> all;
    for (int i = 0; i < 300; ++i) {
        SceneObject& o = engine.CreateObject("cell" + std::to_string(i));
        o.AddComponent<Recorder>(&journal, "a");
        o.AddComponent<Recorder>(&journal, "b");
        all.push_back(&o);
    }
    SceneObject& child = engine.CreateObject("child", all[3]);
    Step();
    std::vector<std::string> survivors;
    for (int i = 0; i < 300; ++i) {
        // Removes 100 of the 300 cells. Of the 200 that stay, the 40 whose number divides by 5
        // lose one of their two recorders.
        if (i % 3 == 0) {
            engine.Destroy(*all[i]);
            continue;
        }
        survivors.push_back(all[i]->Name());
        if (i % 5 == 0) engine.Destroy(*all[i]->Components().front());
    }
    // The child was destroyed along with cell3 in the loop above but is not freed yet, so the
    // reference is still valid. An object made under it must not outlive it.
    engine.CreateObject("late", &child);  // born destroyed
    Step();

    std::vector<std::string> left;
    for (const auto& o : engine.Objects()) {
        left.push_back(o->Name());
        // Strips the four letters of cell to get the number back. A leftover child or late object
        // has no number there, so stoi would throw and fail the test.
        const int i = std::stoi(o->Name().substr(4));
        EXPECT_EQ(o->Components().size(), i % 5 == 0 ? 1u : 2u) << o->Name();
        for (const auto& c : o->Components()) EXPECT_TRUE(c->IsAlive()) << o->Name();
    }
    // Comparing whole lists checks the order too, so freeing may not fill a gap by moving the last
    // object into it.
    EXPECT_EQ(left, survivors) << "exactly the survivors, still in creation order";
}

TEST_F(EngineTest, HandleOfReusedSlotStaysEmpty) {
    Ref<SceneObject> old = &engine.CreateObject("old");
    engine.Destroy(*old);
    Step();
    // The new object may sit where the old one was. A handle that went by place alone would then
    // wake up again and point to a stranger.
    SceneObject& fresh = engine.CreateObject("fresh");  // likely takes the freed slot
    EXPECT_FALSE(old);
    EXPECT_TRUE(Ref<SceneObject>(&fresh));
}

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("boom"); }
};
class Counter : public Behaviour {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

TEST_F(EngineTest, ExceptionInOneUpdateDoesNotStopTheNext) {
    engine.CreateObject("bad").AddComponent<Thrower>();
    Counter& c = engine.CreateObject("good").AddComponent<Counter>();
    // The thrower was created first, so in each of the three frames the counter runs after an
    // exception. One error is logged per frame, which shows that the thrower is not switched off
    // either.
    Step(3);
    EXPECT_EQ(c.updates, 3);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("'bad'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

TEST_F(EngineTest, DisabledBehaviourSkipsUpdateButObjectStays) {
    Counter& c = engine.CreateObject("a").AddComponent<Counter>();
    Step();
    c.SetEnabled(false);
    Step(2);
    c.SetEnabled(true);
    Step();
    // One frame before the pause and one after it; the two in between do not count.
    EXPECT_EQ(c.updates, 2);
}

TEST_F(EngineTest, FindByTagInCreationOrderActiveOnly) {
    SceneObject& a = engine.CreateObject("a");
    SceneObject& b = engine.CreateObject("b");
    SceneObject& c = engine.CreateObject("c");
    for (SceneObject* o : {&a, &b, &c}) o->SetTag("Block");
    b.SetActive(false);
    // The inactive b is passed over here as well as in the full list, and a comes first because it
    // was created first.
    EXPECT_EQ(engine.FindWithTag("Block"), &a);
    EXPECT_EQ(engine.FindAllWithTag("Block"), (std::vector<SceneObject*>{&a, &c}));
    EXPECT_EQ(engine.FindWithTag("Shelter"), nullptr);
}

TEST_F(EngineTest, ComponentInChildrenSkipsInactiveUnlessAsked) {
    SceneObject& root = engine.CreateObject("root");
    SceneObject& child = engine.CreateObject("child", &root);
    Counter& c = child.AddComponent<Counter>();
    EXPECT_EQ(root.GetComponentInChildren<Counter>(), &c);
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Counter>(), nullptr);
    // The argument asks for inactive objects to be included.
    EXPECT_EQ(root.GetComponentInChildren<Counter>(true), &c);
}

TEST_F(EngineTest, TransformComposesThroughParents) {
    SceneObject& parent = engine.CreateObject("parent");
    SceneObject& child = engine.CreateObject("child", &parent);
    parent.GetTransform().SetPosition({10, 0});
    parent.GetTransform().SetRotation(Quat::FromDegrees(90));
    parent.GetTransform().SetLocalScale({2, 2});
    child.GetTransform().SetLocalPosition({1, 0});
    // Scale comes first, then rotation, then the move: (1, 0) doubles to (2, 0), turns by 90
    // degrees to (0, 2) and shifts by (10, 0) to (10, 2).
    const Vec2 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 10.0f, 1e-5);
    EXPECT_NEAR(p.y, 2.0f, 1e-5);
    EXPECT_NEAR(child.GetTransform().Rotation().Degrees(), 90.0f, 1e-4);
    // Setting a world position has to undo the parent's transform: (0, 0) becomes (-10, 0), turns
    // back to (0, 10) and halves to a local (0, 5).
    child.GetTransform().SetPosition({0, 0});
    const Vec2 back = child.GetTransform().Position();
    EXPECT_NEAR(back.x, 0.0f, 1e-5);
    EXPECT_NEAR(back.y, 0.0f, 1e-5);
    // Leaving the parent keeps the place in the world, so the local values take over the world
    // ones: position 0 and the inherited scale of 2.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 0.0f, 1e-5);
    EXPECT_NEAR(child.GetTransform().LocalScale().x, 2.0f, 1e-5);
}

TEST_F(EngineTest, TimeScaleZeroStopsPhysicsStepsButNotFrames) {
    Journal& j = journal;
    engine.CreateObject("a").AddComponent<Recorder>(&j);
    Time::SetTimeScale(0.0f);
    // Frames and their updates go on. Only scaled time stands still, so no time builds up towards
    // a physics step.
    Step(10);
    EXPECT_EQ(std::count(j.begin(), j.end(), "FixedUpdate"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "Update"), 10);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), FrameSeconds, 1e-6);
    Time::SetTimeScale(1.0f);
    j.clear();
    // One second of game time in steps of 0.02 s makes 50 physics steps, with none caught up from
    // the time at scale zero.
    StepSeconds(1.0f);
    EXPECT_EQ(std::count(j.begin(), j.end(), "FixedUpdate"), 50);
}

}  // namespace
}  // namespace cv
