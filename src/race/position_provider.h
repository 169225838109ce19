#pragma once

#include "engine/core/shared_variable.h"
#include "engine/scene/scene_object.h"

/// Keeps a shared variable at its object's world position.
class PositionProvider : public Component {
public:
    Ref<SharedVariable<Vec3>> point;

private:
    void OnFrame() override { point->SetValue(Object().Position()); }
};
