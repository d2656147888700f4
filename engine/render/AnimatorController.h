#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cv {

/// The shared description of an animation set: named states (a sequence of pictures each), bool
/// parameters and the transitions between states. The first state added is where animators begin.
class AnimatorController {
public:
    struct State {
        std::string name;
        std::vector<std::string> frames;  // data paths of the pictures, in order
        float framesPerSecond = 8.0f;
        bool loop = true;
    };
    /// From `from` to `to` as soon as the parameter holds the value.
    struct Transition {
        std::string from;
        std::string to;
        std::string parameter;
        bool value = true;
    };

    AnimatorController& AddState(std::string name, std::vector<std::string> frames, float framesPerSecond = 8.0f,
                                 bool loop = true);
    AnimatorController& AddBool(std::string name, bool initial = false);
    AnimatorController& AddTransition(std::string from, std::string to, std::string parameter, bool value = true);

    /// Index of the state, or -1.
    int FindState(std::string_view name) const;
    const std::vector<State>& States() const { return states_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    const std::vector<std::pair<std::string, bool>>& Bools() const { return bools_; }

private:
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::pair<std::string, bool>> bools_;
};

}  // namespace cv
