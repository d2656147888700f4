#pragma once
#include <deque>
#include <utility>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Behaviour.h"
#include "Contact.h"
#include "Guard.h"
#include "KeyTable.h"
#include "ObjectPool.h"
#include "PhysicsStepper.h"
#include "RoutineScheduler.h"
#include "ScopedCount.h"
#include "SceneObject.h"
#include "TemplateLibrary.h"
#include "Time.h"

namespace cv {

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

/// Owns the scene objects and runs the frame: first-frame hooks, physics steps (each followed by the
/// first-frame hooks of behaviours created during it), per-frame hooks, routines, late hooks, then
/// destruction and a pending scene load. One engine exists at a time.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return current_; }

    // --- objects --------------------------------------------------------------------------
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Marks the object and its subtree destroyed at once (disable and destroy hooks run now,
    /// handles read empty); memory is freed at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    /// Destroys after this many seconds of game time.
    void Destroy(SceneObject& object, float delaySeconds);

    /// Destroys and frees every object, kept ones included (shutting down). Asked for while a frame
    /// or a hook runs, the objects are destroyed at once but freed at the frame's end, with a log line:
    /// the hooks still running use them.
    void DestroyAll();

    /// The first active object with the tag, in creation order.
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    /// The first active object with the name, in creation order.
    SceneObject* FindByName(std::string_view name) const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }

    /// While a build scope is open, Awake and OnEnable wait until the outermost scope closes, so a
    /// builder can set every designer value first. Scene builders and template copies open one.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // --- templates, pool, scenes --------------------------------------------------------------
    TemplateLibrary& Templates() { return templates_; }
    SceneLibrary& Scenes() { return scenes_; }
    ObjectPool& Pool() { return pool_; }
    /// A fresh copy of a named template, or nullptr (with a log line) when there is none.
    SceneObject* Instantiate(std::string_view templateName, Vec2 position, Quat rotation = {},
                             SceneObject* parent = nullptr);
    /// Loads the scene at the end of this frame: every object not kept across loads is destroyed,
    /// then the scene's builder runs. False for an unknown scene.
    bool LoadScene(std::string_view name);
    /// Loads at once (start-up, tests). Asked for while a frame or a hook runs, it loads at the
    /// frame's end instead, as LoadScene does, with a log line: the hooks still running use the
    /// objects a load frees.
    bool LoadSceneNow(std::string_view name);
    const std::string& ActiveSceneName() const { return activeScene_; }
    /// Scene loads carried out so far (a restart of the same scene counts too).
    uint64_t SceneLoadCount() const { return sceneLoads_; }

    // --- the frame ----------------------------------------------------------------------------
    /// Runs one frame of realSeconds of real time (steps 2 to 7 of the frame).
    void Frame(float realSeconds);
    TimeState& GetTime() { return time_; }
    const TimeState& GetTime() const { return time_; }
    void SetPhysics(PhysicsStepper* physics) { physics_ = physics; }

    RoutineScheduler& Routines() { return routines_; }
    /// The keys held and pressed during this engine's frames (KeyboardState reads and sets them).
    KeyTable& Keys() { return keys_; }
    /// The hand the latest input of this run came from (KeyboardState reads and sets it).
    InputHand& Hand() { return hand_; }

    /// Delivers a contact hook to every live behaviour of the object.
    void SendContact(SceneObject& object, ContactKind kind, const Contact2D& contact);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

private:
    friend class Behaviour;
    friend class SceneObject;

    /// Runs one hook of a game object (guarded); while it runs, no object is freed.
    template <class F>
    void RunHook(std::string_view objectName, std::string_view hook, F&& f) {
        ScopedCount running(running_);
        GuardedCall(objectName, hook, std::forward<F>(f));
    }
    /// A frame, a hook or a routine step is running: freeing objects now would pull them from under it.
    bool Running() const { return running_ > 0 || routines_.Resuming(); }

    void Attach(Behaviour& behaviour, uint8_t hookMask);
    /// Brings a behaviour's Awake/OnEnable/OnDisable state in line with its switches.
    void Refresh(Behaviour& behaviour);
    void OnActiveChanged(const std::vector<SceneObject*>& changed);
    void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const;
    /// An empty list to fill and give back with ReturnScratch, reused from call to call so activating
    /// pooled copies allocates nothing; calls nested inside hooks get lists of their own.
    std::vector<SceneObject*>& BorrowScratch();
    void ReturnScratch() { --scratchDepth_; }
    /// Stops the behaviour's routines and runs its OnDisable if it is live.
    void DisableForDestroy(Behaviour& behaviour);
    void MarkDestroyed(Component& component);
    /// Steps 2 to 6 of the frame: everything up to the flush point.
    void RunFrameHooks(float realSeconds);
    void RunStarts();
    void RunHookList(std::vector<Behaviour*>& list, const char* hook, void (Behaviour::*method)());
    void RunTimers();
    void FlushDestroyed();
    void LoadPendingScene();
    void DestroyEverything(bool keepKept);

    static inline Engine* current_ = nullptr;

    TimeState time_;
    double accumulator_ = 0.0;
    PhysicsStepper* physics_ = nullptr;

    std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order
    std::vector<Behaviour*> updateList_, fixedList_, lateList_, startQueue_;
    std::vector<Behaviour*> buildQueue_;
    std::deque<std::vector<SceneObject*>> scratch_;  // a deque: borrowed lists never move
    std::size_t scratchDepth_ = 0;
    int buildDepth_ = 0;
    int running_ = 0;  // frames and hooks on the call stack now
    // Destroyed objects and objects with a destroyed component since the last flush, so the flush
    // visits those alone, not every object of a mine.
    std::vector<SceneObject*> touched_;

    struct DelayedDestroy {
        double due;
        Ref<SceneObject> target;
    };
    std::vector<DelayedDestroy> delayedDestroys_;

    TemplateLibrary templates_;
    SceneLibrary scenes_;
    ObjectPool pool_;
    RoutineScheduler routines_;
    KeyTable keys_;
    InputHand hand_ = InputHand::Pointer;
    std::string activeScene_;
    uint64_t sceneLoads_ = 0;
    std::string pendingScene_;
};

/// RAII build scope.
class BuildScope {
public:
    explicit BuildScope(Engine& e) : engine_(e) { engine_.BeginBuild(); }
    ~BuildScope() { engine_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    Engine& engine_;
};

}  // namespace cv
