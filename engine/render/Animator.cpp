/*
 * Drives a sprite's picture from the states of an AnimatorController. Update either takes a
 * transition or advances stateTime_, and ShowFrame turns that time into a frame index. Later state
 * changes go through Enter, which zeroes the time and shows the first frame at once. The
 * controller is only read here; parameter values, state index and time belong to the animator.
 */
#include "render/Animator.h"

#include <algorithm>

#include "core/Log.h"
#include "core/SceneObject.h"
#include "core/Time.h"
#include "render/SpriteRenderer.h"

namespace cv {

// bools_ is filled once, in the order of Bools(), so an index found there fits both lists.
// Parameters must therefore be added to the controller before an animator is built on it.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {
    for (const auto& [name, initial] : controller_->Bools()) bools_.push_back(initial);
    if (!controller_->States().empty()) state_ = 0;
}

int Animator::FindBool(std::string_view name) const {
    const auto& all = controller_->Bools();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].first == name) return static_cast<int>(i);
    Log::Error("animator of '" + Name() + "' has no parameter \"" + std::string(name) + "\"");
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = FindBool(name); i >= 0) bools_[static_cast<std::size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = FindBool(name);
    return i >= 0 && bools_[static_cast<std::size_t>(i)];
}

void Animator::Play(std::string_view stateName) {
    const int state = controller_->FindState(stateName);
    if (state < 0) {
        Log::Error("animator of '" + Name() + "' has no state \"" + std::string(stateName) + "\"");
        return;
    }
    Enter(state);
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return state_ >= 0 ? controller_->States()[static_cast<std::size_t>(state_)].name : none;
}

bool Animator::StateFinished() const {
    if (state_ < 0) return true;
    const auto& s = controller_->States()[static_cast<std::size_t>(state_)];
    // Four frames at 8 per second finish at 0.5 seconds. A looping state, or one with a rate of
    // zero or less, never finishes.
    return !s.loop && s.framesPerSecond > 0.0f && stateTime_ * s.framesPerSecond >= static_cast<float>(s.frames.size());
}

void Animator::Enter(int state) {
    state_ = state;
    stateTime_ = 0.0f;
    ShowFrame();
}

void Animator::Start() { ShowFrame(); }

void Animator::OnDisable() {
    if (!controller_->States().empty()) Enter(0);
}

void Animator::Update() {
    if (state_ < 0) return;
    const std::string& current = CurrentState();
    const auto& params = controller_->Bools();
    // The first match in the order added wins, and at most one is taken per update. One that names
    // an unknown state is passed over and the search goes on.
    for (const AnimatorController::Transition& t : controller_->Transitions()) {
        if (t.from != current) continue;
        const auto it = std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.first == t.parameter; });
        if (it == params.end() || bools_[static_cast<std::size_t>(it - params.begin())] != t.value) continue;
        if (const int target = controller_->FindState(t.to); target >= 0) {
            Enter(target);
            // Returns before time is added, so the new state's first frame is not shortened by
            // this update's delta.
            return;
        }
    }
    stateTime_ += Time::DeltaTime();
    ShowFrame();
}

void Animator::ShowFrame() {
    if (state_ < 0) return;
    const auto& s = controller_->States()[static_cast<std::size_t>(state_)];
    if (s.frames.empty()) return;
    SpriteRenderer* sprite = GetComponent<SpriteRenderer>();
    if (!sprite) return;
    const int count = static_cast<int>(s.frames.size());
    const int step = static_cast<int>(stateTime_ * s.framesPerSecond);
    // With four frames at 8 per second, 0.6 seconds gives step 4: a looping state wraps to frame
    // 0, any other stays on frame 3.
    const int frame = s.loop ? step % count : std::min(step, count - 1);
    sprite->SetPicture(s.frames[static_cast<std::size_t>(frame)]);
}

}  // namespace cv
