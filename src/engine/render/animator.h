#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Plays one of a few animations, each a function of time, and changes between them on triggers.
///
///     animator.states = {{.trigger = "Idle", .pose = sway},
///                        {.trigger = "Bounce", .pose = squash, .duration = 0.4f}};
class Animator : public Component {
public:
    struct State {
        std::string trigger;
        /// Poses the objects for the game seconds since the state began; empty for standing still.
        std::function<void(float seconds)> pose;
        /// The last pose is at exactly this time, and the first state follows; 0 goes on for ever.
        float duration = 0;
    };

    std::vector<State> states;  ///< It starts in the first.

    /// Starts the state of that trigger from its beginning. Throws if there is none.
    void SetTrigger(std::string_view trigger);
    /// The trigger of the state being played.
    const std::string& CurrentState() const { return states.at(current).trigger; }

private:
    void OnFrame() override;

    std::size_t current = 0;
    float elapsed = 0;
};
