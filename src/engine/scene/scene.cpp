/*
 * Roots are children of one nameless object, so adding a root is simply adding a child.
 */
#include "engine/scene/scene.h"

Scene::Scene(std::string name, int buildIndex)
    : name(std::move(name)), buildIndex(buildIndex), holder(new SceneObject("")) {
    holder->scene = this;
}

SceneObject& Scene::AddObject(std::string objectName, Vec3 position) {
    return holder->AddChild(std::move(objectName), position);
}
