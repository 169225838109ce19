#pragma once

#include <vector>

#include "engine/scene/template.h"

/// Lends out instances of a template and takes them back for reuse. Spare ones wait inactive below it.
class ObjectPool : public Component {
public:
    Template<> objectTemplate;
    int preload = 0;  ///< Instances made ahead of need.

    /// An active instance under `parent`, at the template's local pose.
    SceneObject& Spawn(Ref<SceneObject> parent);
    /// Throws for an object that this pool has not lent out.
    void Despawn(SceneObject& instance);
    void DespawnAll();

    std::size_t SpawnedCount() const;

protected:
    void OnCreate() override;

private:
    SceneObject& MakeSpare();

    std::vector<Ref<SceneObject>> spares;
    std::vector<Ref<SceneObject>> spawned;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale{1};
};
