/*
 * Builds up the lists of states, parameters and transitions through chainable calls. The names in
 * a transition are not checked here, so it may be added before the states it joins.
 */
#include "render/AnimatorController.h"

namespace cv {

AnimatorController& AnimatorController::AddState(std::string name, std::vector<std::string> frames,
                                                 float framesPerSecond, bool loop) {
    states_.push_back({std::move(name), std::move(frames), framesPerSecond, loop});
    return *this;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool initial) {
    bools_.emplace_back(std::move(name), initial);
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to, std::string parameter,
                                                      bool value) {
    transitions_.push_back({std::move(from), std::move(to), std::move(parameter), value});
    return *this;
}

// A linear search in the order added: when two states share a name, the earlier one is found.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace cv
