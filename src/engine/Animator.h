#pragma once

#include "engine/Clip.h"

#include <string>
#include <string_view>
#include <vector>

namespace brimvalo {

// An object's named states, and the triggers and booleans that lead to them.
struct Animation {
    struct State {
        std::string name;
        Clip clip;
        std::string then; // The state that follows when the clip ends; none to hold its last pose.
        // It brings its object in, which isn't yet drawn where it will stand: nothing in it takes a press until the
        // clip ends.
        bool entry = false;
    };
    struct Trigger {
        std::string name, state;
    };
    struct Boolean {
        std::string name, whenTrue, whenFalse;
    };

    std::vector<State> states; // The first is the default.
    std::vector<Trigger> triggers;
    std::vector<Boolean> booleans;
};

class Animator {
public:
    float speed = 1;

    void Add(Animation more);

    // Each starts its state from the beginning, and returns false for an unknown name. A boolean does nothing if its
    // state is playing already.
    bool Play(std::string_view name);
    bool SetTrigger(std::string_view name);
    bool SetBool(std::string_view name, bool value);

    const std::string& State() const { return animation.states[current].name; }
    bool IsEntering() const;
    Pose CurrentPose() const;

    void Reset();
    void Step();

private:
    Animation animation;
    std::size_t current = 0;
    double time = 0; // Single precision would make an idle loop stutter after some hours.
};

} // namespace brimvalo
