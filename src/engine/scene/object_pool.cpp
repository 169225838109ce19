/*
 * Moves references between two lists, one of inactive spares parked under the pool's own object
 * and one of instances lent out. Spawn takes a spare, building one if none is left, and resets its
 * pose; Despawn parks it again. A destroyed instance leaves an empty reference behind, which is
 * dropped or passed over.
 */
#include "engine/scene/object_pool.h"

void ObjectPool::OnCreate() {
    for (int i = 0; i < preload; ++i) MakeSpare();
}

SceneObject& ObjectPool::Spawn(Ref<SceneObject> parent) {
    while (!spares.empty() && !spares.back()) spares.pop_back();
    // MakeSpare has put its new instance at the back as well, so the pop below suits both cases.
    SceneObject& instance = spares.empty() ? MakeSpare() : *spares.back();
    spares.pop_back();
    spawned.emplace_back(instance);

    instance.SetParent(parent, Keep::LocalPose);
    instance.SetLocalPosition(restPosition);
    instance.SetLocalRotation(restRotation);
    instance.SetLocalScale(restScale);
    instance.SetActive(true);
    return instance;
}

void ObjectPool::Despawn(SceneObject& instance) {
    const auto lent = std::ranges::find(spawned, Ref<SceneObject>(instance));
    Require(lent != spawned.end(), "\"{}\" is not out of this pool", instance.Name());
    spawned.erase(lent);
    spares.emplace_back(instance);

    instance.SetActive(false);
    instance.SetParent(Object(), Keep::LocalPose);
}

void ObjectPool::DespawnAll() {
    std::erase(spawned, nullptr);
    // Despawn erases from spawned, so the loop needs its own copy.
    for (const Ref<SceneObject>& instance : std::vector(spawned)) {
        if (instance) Despawn(*instance);
    }
}

std::size_t ObjectPool::SpawnedCount() const {
    return spawned.size() - std::count(spawned.begin(), spawned.end(), nullptr);
}

SceneObject& ObjectPool::MakeSpare() {
    const BuildScope scope;
    SceneObject& instance = objectTemplate.Instantiate({.parent = Object()});
    instance.SetActive(false);
    restPosition = instance.LocalPosition();
    restRotation = instance.LocalRotation();
    restScale = instance.LocalScale();
    spares.emplace_back(instance);
    return instance;
}
