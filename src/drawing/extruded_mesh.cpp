#include "drawing/extruded_mesh.h"

#include "engine/physics/collider.h"

namespace MeshOperations {

void ExtrudedMesh::OnCreate() {
    Mesh profile = TakeProfile();
    const auto swept = std::make_shared<Mesh>();
    targetMeshFilter->SetOwnMesh(swept);

    Ref<MeshCollider> collider;
    if (updateCollider) collider = targetMeshFilter->Object().GetOrAdd<MeshCollider>();
    builder.emplace(std::move(profile), swept, collider);
    builder->ClearExtrusions();
}

Mesh ExtrudedMesh::TakeProfile() const {
    Require(targetMeshFilter->SharedMesh(), "the mesh filter holds no profile");
    Mesh profile = *targetMeshFilter->SharedMesh();
    SceneObject& shown = targetMeshFilter->Object();

    const Vec3 center = profile.LocalBounds().Center();
    std::vector<Vec3> vertices = profile.Vertices();
    for (Vec3& vertex : vertices) vertex = center + shown.Rotation() * (vertex - center);
    profile.SetVertices(std::move(vertices));
    shown.SetRotation({});
    return profile;
}

std::vector<ExtrudedSection> ExtrudedMesh::Extrusions() const {
    std::vector<ExtrudedSection> sections;
    for (const Mat4& local : builder.value().Extrusions())
        sections.emplace_back(Object().LocalToWorld() * local);
    return sections;
}

void ExtrudedMesh::AddExtrusionFromFirst(const Mat4& matrix) {
    builder.value().AddExtrusionFromFirst(Object().WorldToLocal() * matrix);
}

void ExtrudedMesh::AddExtrusionFromLast(const Mat4& matrix) {
    builder.value().AddExtrusionFromLast(Object().WorldToLocal() * matrix);
}

}  // namespace MeshOperations
