#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AnimatorController.h"
#include "core/Behaviour.h"

namespace cv {

/// Plays an AnimatorController's states on the SpriteRenderer of the same object, in game time:
/// follows transitions whose bool parameter matches, and swaps the sprite's picture frame by frame.
/// Switched off (its object deactivated, a copy going back to the pool) it returns to its starting
/// state; the bool parameters keep their values.
class Animator : public Behaviour {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    void SetBool(std::string_view name, bool value);
    /// False (and a log line) for an unknown parameter.
    bool GetBool(std::string_view name) const;
    /// Switches to the state at its first frame; an unknown name is logged and ignored.
    void Play(std::string_view stateName);
    /// Name of the current state ("" without states).
    const std::string& CurrentState() const;
    /// A non-looping state has shown its last frame for its full time.
    bool StateFinished() const;

    /// Shows the first frame of the starting state.
    void Start() override;
    /// Every frame: takes the first matching transition, then advances the frames.
    void Update() override;
    /// Back to the first frame of the starting state, so a reused copy starts afresh.
    void OnDisable() override;

private:
    int FindBool(std::string_view name) const;
    void Enter(int state);
    void ShowFrame();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<bool> bools_;  // in the controller's order
    int state_ = -1;
    float stateTime_ = 0.0f;  // game seconds in the current state
};

}  // namespace cv
