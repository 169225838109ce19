/*
 * Takes the profile from the mesh filter at creation, puts an empty mesh of its own there instead,
 * and has the builder sweep the profile into that mesh. Callers give and get world matrices, while
 * the builder keeps them local to this object.
 */
#include "drawing/extruded_mesh.h"

#include "engine/physics/collider.h"

namespace MeshOperations {

void ExtrudedMesh::OnCreate() {
    Require(targetMeshFilter->SharedMesh(), "the mesh filter holds no profile");
    // A copy, because other objects may share the profile and it is changed below.
    Mesh profile = *targetMeshFilter->SharedMesh();
    FixTransformOfSrcMesh(profile);
    const auto swept = std::make_shared<Mesh>();
    targetMeshFilter->SetOwnMesh(swept);

    Ref<MeshCollider> collider;
    if (updateCollider) collider = targetMeshFilter->Object().GetOrAdd<MeshCollider>();
    _extrudedMeshBuilder.emplace(std::move(profile), swept, collider, updateCollider);
    _extrudedMeshBuilder->ClearExtrusions();
}

void ExtrudedMesh::FixTransformOfSrcMesh(Mesh& profile) const {
    SceneObject& shown = targetMeshFilter->Object();
    const Vec3 center = profile.LocalBounds().Center();
    std::vector<Vec3> vertices = profile.Vertices();
    // Bakes the object's rotation into the vertices, about the profile's centre, so that the reset
    // below leaves the profile facing the same way.
    for (Vec3& vertex : vertices) vertex = center + shown.Rotation() * (vertex - center);
    profile.SetVertices(std::move(vertices));
    shown.SetRotation({});
}

std::vector<ExtrudedSection> ExtrudedMesh::Extrusions() const {
    std::vector<ExtrudedSection> sections;
    for (const Mat4& local : _extrudedMeshBuilder.value().Extrusions())
        sections.emplace_back(Object().LocalToWorld() * local);
    return sections;
}

void ExtrudedMesh::AddExtrusionFromFirst(const Mat4& matrix) {
    _extrudedMeshBuilder.value().AddExtrusionFromFirst(Object().WorldToLocal() * matrix);
}

void ExtrudedMesh::AddExtrusionFromLast(const Mat4& matrix) {
    _extrudedMeshBuilder.value().AddExtrusionFromLast(Object().WorldToLocal() * matrix);
}

}  // namespace MeshOperations
