#pragma once

#include "engine/scene/scene_object.h"

namespace BrendixCore::Utils {

/// Keeps its object across scene loads. Every load of its scene adds one more.
class KeepAliveObject : public Component {
protected:
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

}  // namespace BrendixCore::Utils
