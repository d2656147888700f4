#pragma once
#include <cstdint>

#include "Component.h"
#include "Contact.h"
#include "Routine.h"

namespace cv {

/// A component with an enabled switch and lifecycle hooks. Hooks run only while the behaviour is
/// enabled and its scene object is active in the hierarchy (Awake and OnDestroy aside).
class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, alive and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts a routine: it runs at once up to its first wait. Refused (with a log line) while the
    /// behaviour's object is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// At creation, once, when the object is first active (designer values are already set).
    virtual void Awake() {}
    /// Each time the behaviour becomes enabled on an active object.
    virtual void OnEnable() {}
    /// Once, on the first frame the behaviour is enabled, before its first Update.
    virtual void Start() {}
    /// Every frame.
    virtual void Update() {}
    /// Every physics step (Time::DeltaTime() reads the fixed step meanwhile).
    virtual void FixedUpdate() {}
    /// Every frame, after all Update calls and routines.
    virtual void LateUpdate() {}
    /// Each time the behaviour stops being enabled on an active object, and before destruction.
    virtual void OnDisable() {}
    /// When the behaviour or its object is destroyed (only if Awake ran).
    virtual void OnDestroy() {}

    /// Trigger contacts, delivered after the physics step: begin, every step while overlapping, end.
    virtual void OnTriggerEnter2D(const Contact2D&) {}
    virtual void OnTriggerStay2D(const Contact2D&) {}
    virtual void OnTriggerExit2D(const Contact2D&) {}
    /// A solid contact began.
    virtual void OnCollisionEnter2D(const Contact2D&) {}

    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

protected:
    Behaviour() = default;

private:
    friend class Engine;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool started_ = false;
    bool queuedForStart_ = false;
    uint8_t hookMask_ = 0;
};

/// Which per-frame hooks a behaviour class overrides, so only those are called every frame.
namespace hooks {
inline constexpr uint8_t Update = 1;
inline constexpr uint8_t FixedUpdate = 2;
inline constexpr uint8_t LateUpdate = 4;

template <class T>
constexpr uint8_t MaskOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return 0;
    } else {
        uint8_t m = 0;
        if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) m |= Update;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) m |= FixedUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) m |= LateUpdate;
        return m;
    }
}
}  // namespace hooks

}  // namespace cv
