#pragma once

#include <string>
#include <vector>

#include "engine/core/shared_variable.h"
#include "engine/scene/scene_object.h"

/// Keeps a platform's objects switched on only while the player is near it along the track.
class PlatformCulling : public Component {
public:
    std::vector<Ref<SceneObject>> objectsToToggle;
    std::string playerTag = "Player";
    SharedValue<float> distanceToActivate;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ToggleObjects() const;

    Ref<SceneObject> player;
};
