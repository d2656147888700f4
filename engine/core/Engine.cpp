/*
 * Keeps the scene objects and drives their behaviours through creation, the frame, scene loads and
 * destruction. Destroying marks objects at once and lists them in touched_; the memory goes later,
 * in FlushDestroyed, so raw pointers held by hooks on the call stack stay valid. Refresh moves a
 * behaviour through Awake, OnEnable and OnDisable, and RunStarts gives it Start before the
 * per-frame lists reach it. Frame runs the hooks, then flushes, then loads a pending scene, in
 * that order. Hooks go through RunHook, which logs their exceptions and counts them in running_,
 * the count that makes DestroyAll and LoadSceneNow wait.
 */
#include "Engine.h"

#include <algorithm>

#include "Guard.h"
#include "Log.h"

namespace cv {

Engine::Engine() : pool_(*this), routines_(time_) {
    if (current_) Log::Error("a second engine was created; the newest one is current");
    current_ = this;
}

Engine::~Engine() {
    DestroyAll();
    // A newer engine may have taken over current_, and its pointer must outlast this one.
    if (current_ == this) current_ = nullptr;
}

void Engine::DestroyAll() {
    DestroyEverything(false);
    if (Running()) {
        Log::Error("DestroyAll during a frame or a hook: the objects are freed at the frame's end");
        return;
    }
    FlushDestroyed();
}

// --- objects ------------------------------------------------------------------------------------

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
    // The list holds pointers, so references to objects stay valid when it grows.
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
    SceneObject& object = *objects_.back();
    if (parent && !parent->IsAlive()) {
        // A child of an object already destroyed (from its OnDestroy, say) goes with its parent.
        object.MarkDestroyed();
        // The flush frees just the objects listed here, so this stillborn child must be listed
        // too.
        touched_.push_back(&object);
    } else if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
        // A child made under an inactive parent starts inactive, which holds back Awake in
        // Refresh.
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return object;
}

// Lists are handed out like a stack: with one list borrowed, a nested call finds depth 1 equal to
// size 1 and gets a second. Each borrow needs its ReturnScratch, in reverse order; the list then
// keeps its capacity for the next borrower.
std::vector<SceneObject*>& Engine::BorrowScratch() {
    if (scratchDepth_ == scratch_.size()) scratch_.emplace_back();
    std::vector<SceneObject*>& list = scratch_[scratchDepth_++];
    list.clear();
    return list;
}

// Appends without clearing, each parent ahead of its children.
void Engine::CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const {
    out.push_back(&root);
    for (SceneObject* child : root.children_) CollectSubtree(*child, out);
}

void Engine::DisableForDestroy(Behaviour& b) {
    // Routines stop even when the behaviour is not live, since the early return below skips just
    // the hook.
    routines_.StopAllOf(b);
    if (!b.live_) return;
    // Cleared before the hook, so the repeated passes in Destroy do not run OnDisable a second
    // time.
    b.live_ = false;
    RunHook(b.Name(), "OnDisable", [&b] { b.OnDisable(); });
}

void Engine::MarkDestroyed(Component& component) {
    component.MarkDestroyed();
    component.OnMarkedDestroyed();
}

void Engine::Destroy(SceneObject& object) {
    if (!object.IsAlive()) return;
    // Disable hooks first, while everything is still alive, so contacts and listeners unwind cleanly.
    // A disable hook may create children (or add components) under a dying object: gather the subtree
    // again until it stops growing, so they go with it.
    std::vector<SceneObject*> subtree;
    // Counts objects plus components. One object with two components gives 3; if an OnDisable adds
    // a child with one component, the next pass counts 5 and disables the newcomer, and the pass
    // after that counts 5 again and ends the loop. The count is never 0, so the first pass always
    // runs the hooks.
    std::size_t disabledParts = 0;
    for (;;) {
        subtree.clear();
        CollectSubtree(object, subtree);
        std::size_t parts = subtree.size();
        for (SceneObject* o : subtree) parts += o->components_.size();
        if (parts == disabledParts) break;
        disabledParts = parts;
        for (SceneObject* o : subtree)
            for (std::size_t i = 0; i < o->components_.size(); ++i)
                if (auto* b = o->components_[i]->AsBehaviour()) DisableForDestroy(*b);
    }
    // The whole subtree is marked before the first OnDestroy, so no hook sees a half-destroyed
    // tree: handles to its objects already read empty.
    for (SceneObject* o : subtree) {
        o->MarkDestroyed();
        for (auto& c : o->components_) MarkDestroyed(*c);
        touched_.push_back(o);
    }
    // A behaviour that never had Awake gets no OnDestroy either. The index loop allows for hooks
    // that add components.
    for (SceneObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            if (auto* b = o->components_[i]->AsBehaviour(); b && b->awoken_)
                RunHook(o->Name(), "OnDestroy", [b] { b->OnDestroy(); });
    // A surviving parent must not keep a pointer to memory the flush will free. Links inside the
    // subtree can stay, as both ends go together.
    if (object.parent_) {
        std::erase(object.parent_->children_, &object);
        object.parent_ = nullptr;
    }
}

void Engine::Destroy(Component& component) {
    if (!component.IsAlive()) return;
    Behaviour* b = component.AsBehaviour();
    if (b) DisableForDestroy(*b);
    MarkDestroyed(component);
    if (b && b->awoken_) RunHook(b->Name(), "OnDestroy", [b] { b->OnDestroy(); });
    // The owner lives on; listing it makes the flush drop the dead component from its list.
    touched_.push_back(&component.Owner());
}

void Engine::Destroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    // Due times are game time, so they stretch with timeScale and stand still while time is held:
    // at 10 seconds a delay of 2.5 falls due at 12.5. The handle reads empty if the object is
    // destroyed sooner.
    delayedDestroys_.push_back({time_.gameTime + delaySeconds, &object});
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->IsAlive() && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o->IsAlive() && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

SceneObject* Engine::FindByName(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->IsAlive() && o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

// --- lifecycle ----------------------------------------------------------------------------------

void Engine::Attach(Behaviour& behaviour, uint8_t hookMask) {
    // The behaviour joins its lists once, even while disabled; switching it on or off later
    // changes live_, which RunHookList checks.
    behaviour.hookMask_ = hookMask;
    if (hookMask & hooks::Update) updateList_.push_back(&behaviour);
    if (hookMask & hooks::FixedUpdate) fixedList_.push_back(&behaviour);
    if (hookMask & hooks::LateUpdate) lateList_.push_back(&behaviour);
    Refresh(behaviour);
}

// Safe to repeat: a call that finds nothing to change does nothing, so a behaviour queued twice
// during a build still wakes once. Awake needs an active owner but not an enabled behaviour;
// OnEnable needs both.
void Engine::Refresh(Behaviour& b) {
    if (!b.IsAlive()) return;
    SceneObject& owner = b.Owner();
    if (!b.awoken_) {
        if (!owner.activeInHierarchy_) return;
        if (buildDepth_ > 0) {
            buildQueue_.push_back(&b);
            return;
        }
        // Set before the hook, so a Refresh caused by Awake itself does not run Awake again.
        b.awoken_ = true;
        RunHook(owner.Name(), "Awake", [&b] { b.Awake(); });
        if (!b.IsAlive()) return;
    }
    // Read after Awake, which may have switched the behaviour or its object off.
    const bool want = b.enabled_ && owner.activeInHierarchy_;
    if (want == b.live_) return;
    b.live_ = want;
    if (want) {
        RunHook(owner.Name(), "OnEnable", [&b] { b.OnEnable(); });
        // Start comes once in a lifetime, and the queued flag keeps off and on again before the
        // next RunStarts from queueing it twice.
        if (!b.started_ && !b.queuedForStart_) {
            b.queuedForStart_ = true;
            startQueue_.push_back(&b);
        }
    } else {
        RunHook(owner.Name(), "OnDisable", [&b] { b.OnDisable(); });
    }
}

void Engine::EndBuild() {
    // Inner scopes just count down; the outermost one releases the queue.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<Behaviour*> queue;
    // Swapped out first, because the hooks run below may open build scopes and fill buildQueue_
    // again.
    queue.swap(buildQueue_);
    for (Behaviour* b : queue) Refresh(*b);
}

void Engine::OnActiveChanged(const std::vector<SceneObject*>& changed) {
    for (SceneObject* o : changed) {
        // Index loop: hooks may add components to the object.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            auto* b = o->components_[i]->AsBehaviour();
            if (!b || !b->IsAlive()) continue;
            // Deactivating the object ends its routines, before OnDisable runs; Refresh alone
            // leaves routines running.
            if (!o->activeInHierarchy_) routines_.StopAllOf(*b);
            Refresh(*b);
        }
    }
}

// --- templates and scenes -------------------------------------------------------------------------

SceneObject* Engine::Instantiate(std::string_view templateName, Vec2 position, Quat rotation, SceneObject* parent) {
    const auto* builder = templates_.Find(templateName);
    if (!builder) {
        Log::Error("no template named '" + std::string(templateName) + "'");
        return nullptr;
    }
    // Closes on return, after name, parent, position and rotation are set, so Awake sees them all.
    // Inside an outer scope the hooks wait for that one instead.
    BuildScope scope(*this);
    SceneObject& root = (*builder)(*this);
    root.templateName_ = std::string(templateName);
    if (parent) root.SetParent(parent, false);
    root.GetTransform().SetPosition(position);
    root.GetTransform().SetRotation(rotation);
    return &root;
}

bool Engine::LoadScene(std::string_view name) {
    if (!scenes_.Has(name)) {
        Log::Error("no scene named '" + std::string(name) + "'");
        return false;
    }
    // Just a note for the frame's end; a later request before then replaces this one.
    pendingScene_ = std::string(name);
    return true;
}

bool Engine::LoadSceneNow(std::string_view name) {
    if (!LoadScene(name)) return false;
    if (Running()) {
        Log::Error("LoadSceneNow('" + std::string(name) + "') during a frame or a hook: the scene loads at the frame's end");
        return true;
    }
    LoadPendingScene();
    return true;
}

void Engine::DestroyEverything(bool keepKept) {
    // Roots only: destroying a root takes its subtree along. Copy, since hooks may create objects.
    std::vector<SceneObject*> roots;
    // The kept flag counts on roots alone: a kept child under a root that is not kept goes with
    // it.
    for (const auto& o : objects_)
        if (o->IsAlive() && !o->parent_ && !(keepKept && o->keptAcrossLoads_)) roots.push_back(o.get());
    for (SceneObject* root : roots) Destroy(*root);
}

void Engine::LoadPendingScene() {
    if (pendingScene_.empty()) return;
    // Emptied before any hook runs, so a LoadScene from a teardown hook or the builder is kept for
    // the next load instead of being wiped.
    const std::string name = std::exchange(pendingScene_, {});
    DestroyEverything(true);
    // Old objects are freed before the builder makes new ones. The active scene's name changes
    // after this, so teardown hooks still read the old one.
    FlushDestroyed();
    activeScene_ = name;
    ++sceneLoads_;
    Log::Info("loading scene '" + name + "'");
    BuildScope scope(*this);
    // LoadScene has checked the name, so Find has a result. A throwing builder is logged, and what
    // it had built still wakes when the scope closes.
    RunHook(name, "scene builder", [&] { (*scenes_.Find(name))(*this); });
}

// --- the frame ------------------------------------------------------------------------------------

void Engine::Frame(float realSeconds) {
    current_ = this;
    RunFrameHooks(realSeconds);
    // Frees memory once the frame's hooks have returned and running_ has dropped back.
    FlushDestroyed();
    LoadPendingScene();
}

void Engine::RunFrameHooks(float realSeconds) {
    ScopedCount running(running_);
    const float real = std::max(0.0f, realSeconds);
    // The cap applies before the scale: 0.5 real seconds with a cap of 0.1 and a scale of 2 give
    // 0.2. The unscaled time below stays uncapped.
    const float scaled = time_.heldStill ? 0.0f : std::min(real, time_.maximumDeltaTime) * time_.timeScale;
    time_.unscaledDeltaTime = real;
    time_.deltaTime = scaled;
    time_.realTime += real;
    time_.gameTime += scaled;
    ++time_.frameCount;

    // First-frame hooks come before the physics steps, so no contact or per-step hook reaches a
    // behaviour before its Start, however long the frame; behaviours created during a step get theirs
    // right after it.
    RunStarts();
    accumulator_ += scaled;
    int steps = 0;
    const double step = time_.fixedDeltaTime;
    // The small tolerance keeps rounding from delaying a step that is due. With a step of 0.02, an
    // accumulated 0.05 runs two steps and carries 0.01 to the next frame.
    while (accumulator_ + 1e-9 >= step && steps < time_.maximumStepsPerFrame) {
        time_.inFixedStep = true;
        RunHookList(fixedList_, "FixedUpdate", &Behaviour::FixedUpdate);
        if (physics_) RunHook("physics", "step", [&] { physics_->Step(time_.fixedDeltaTime); });
        time_.inFixedStep = false;
        RunStarts();
        accumulator_ -= step;
        ++steps;
    }
    // At the step limit the backlog is cut to one step, so a slow frame does not burden the
    // following ones. With a step of 0.02 and a limit of 5, 0.2 runs five steps and keeps 0.02 of
    // the 0.1 left.
    if (steps == time_.maximumStepsPerFrame) accumulator_ = std::min(accumulator_, step);

    RunHookList(updateList_, "Update", &Behaviour::Update);
    routines_.ResumeDue();
    // Delayed destroys fall between Update and LateUpdate, so an object due now gets no LateUpdate
    // this frame.
    RunTimers();
    RunHookList(lateList_, "LateUpdate", &Behaviour::LateUpdate);
}

void Engine::RunStarts() {
    // The size is read every time round, so a behaviour enabled by another's Start gets its own in
    // this same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        // Cleared even when Start is skipped, so a behaviour switched off meanwhile can queue
        // again at its next OnEnable.
        b->queuedForStart_ = false;
        if (!b->IsAlive() || !b->live_ || b->started_) continue;
        b->started_ = true;
        RunHook(b->Name(), "Start", [b] { b->Start(); });
    }
    startQueue_.clear();
}

void Engine::RunHookList(std::vector<Behaviour*>& list, const char* hook, void (Behaviour::*method)()) {
    // Behaviours added meanwhile wait for their Start; the bound is read once.
    const std::size_t n = list.size();
    // Goes by index because a hook may add behaviours and move the list's storage. Entries are not
    // removed until the flush, so the bound holds.
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b->IsAlive() || !b->live_ || !b->started_) continue;
        RunHook(b->Name(), hook, [b, method] { (b->*method)(); });
    }
}

void Engine::RunTimers() {
    pool_.Tick(time_.gameTime);
    if (delayedDestroys_.empty()) return;
    // Due entries are taken out first, since the hooks Destroy runs may add new delays to the list
    // being walked.
    std::vector<DelayedDestroy> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        if (d.due > time_.gameTime) return false;
        due.push_back(d);
        return true;
    });
    for (auto& d : due)
        if (SceneObject* o = d.target.Get()) Destroy(*o);
}

void Engine::FlushDestroyed() {
    if (touched_.empty()) return;
    // Every list that holds raw behaviour pointers is purged before the memory behind them is
    // freed below.
    routines_.Compact();
    auto dead = [](Behaviour* b) { return !b->IsAlive(); };
    std::erase_if(updateList_, dead);
    std::erase_if(fixedList_, dead);
    std::erase_if(lateList_, dead);
    std::erase_if(startQueue_, dead);
    std::erase_if(buildQueue_, dead);
    // Sorted for the binary search below and stripped of repeats: an object is listed once for
    // each component destroyed on it.
    std::sort(touched_.begin(), touched_.end());
    touched_.erase(std::unique(touched_.begin(), touched_.end()), touched_.end());
    bool objectsGone = false;
    for (SceneObject* o : touched_) {
        if (!o->IsAlive()) {
            objectsGone = true;  // its components go with it
            continue;
        }
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return !c->IsAlive(); });
    }
    // The object list is walked for the pointers alone; only the listed ones are read.
    if (objectsGone)
        std::erase_if(objects_, [this](const std::unique_ptr<SceneObject>& o) {
            // The search comes first, so objects not listed are never read. Erasing keeps the
            // others in creation order, which the Find methods rely on.
            return std::binary_search(touched_.begin(), touched_.end(), o.get()) && !o->IsAlive();
        });
    touched_.clear();
}

// --- messages -------------------------------------------------------------------------------------

void Engine::SendContact(SceneObject& object, ContactKind kind, const Contact2D& contact) {
    if (!object.IsAlive()) return;
    // By index, as a hook may add components to the object while the contact is being delivered.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        auto* b = object.components_[i]->AsBehaviour();
        if (!b || !b->IsAlive() || !b->live_) continue;
        switch (kind) {
            case ContactKind::TriggerEnter:
                RunHook(object.Name(), "OnTriggerEnter2D", [&] { b->OnTriggerEnter2D(contact); });
                break;
            case ContactKind::TriggerStay:
                RunHook(object.Name(), "OnTriggerStay2D", [&] { b->OnTriggerStay2D(contact); });
                break;
            case ContactKind::TriggerExit:
                RunHook(object.Name(), "OnTriggerExit2D", [&] { b->OnTriggerExit2D(contact); });
                break;
            case ContactKind::CollisionEnter:
                RunHook(object.Name(), "OnCollisionEnter2D", [&] { b->OnCollisionEnter2D(contact); });
                break;
        }
        // A hook may have destroyed the object, and the rest of its behaviours with it.
        if (!object.IsAlive()) return;
    }
}

void Engine::SendApplicationPause(bool paused) {
    // Hooks may create objects and move the list's storage; the reference to the current object
    // holds, as the list stores pointers.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& o = *objects_[i];
        for (std::size_t j = 0; j < o.components_.size(); ++j)
            if (auto* b = o.components_[j]->AsBehaviour(); b && b->IsAlive() && b->live_)
                RunHook(o.Name(), "OnApplicationPause", [&] { b->OnApplicationPause(paused); });
    }
}

void Engine::SendApplicationQuit() {
    // Objects created by a quit hook join the end of the list and are reached as well.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        SceneObject& o = *objects_[i];
        for (std::size_t j = 0; j < o.components_.size(); ++j)
            if (auto* b = o.components_[j]->AsBehaviour(); b && b->IsAlive() && b->live_)
                RunHook(o.Name(), "OnApplicationQuit", [&] { b->OnApplicationQuit(); });
    }
}

}  // namespace cv
