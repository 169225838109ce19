#pragma once

#include "engine/geometry/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

// Colours that mean the same in every environment.
inline constexpr Color kGold = Rgb(0xffc92e);
inline constexpr Color kCharcoal = Rgb(0x39405a);
inline constexpr Color kWood = Rgb(0xc98a52);

/// A new child of `parent` that shows `mesh`.
inline SceneObject& AddModel(SceneObject& parent, std::string name, const MeshBuilder& mesh,
                             MaterialPtr material = Material::Lit()) {
    return AddMesh(parent.AddChild(std::move(name)), mesh.Build(), std::move(material)).Object();
}

/// The same for something that stands on the track, and so casts a shadow.
inline SceneObject& AddProp(SceneObject& parent, std::string name, Vec3 position, const MeshBuilder& mesh) {
    SceneObject& prop = parent.AddChild(std::move(name), position);
    AddMesh(prop, mesh.Build()).castsShadows = true;
    return prop;
}
