#pragma once

#include <string>

#include "engine/render/animator.h"
#include "engine/scene/scene_object.h"

/// Lets the rider step off and dance at the end of a level.
class PlayerAnimator : public Component {
public:
    Ref<Animator> animator;
    Ref<SceneObject> stick;  ///< Hidden for the dance, like `rail`.
    Ref<SceneObject> rail;
    std::string danceParam = "Dance";

    /// The rider stays where it is while the vehicle drives on.
    void SwitchToLevelEndAnim();
};
