/*
 * Holds a profile, its boundary edges and a list of section matrices, and writes their sweep into
 * a mesh that it was handed. The public calls change the list and then go through Build, which
 * sweeps the whole list. The edges are found once, at construction, so the profile must not change
 * afterwards.
 */
#include "drawing/extruded_mesh_builder.h"

#include "engine/physics/collider.h"

namespace MeshOperations {

// The edges are built from the member, as the parameter is already moved from; this needs _srcMesh
// declared before _precomputedEdges.
ExtrudedMeshBuilder::ExtrudedMeshBuilder(Mesh srcMesh, MeshPtr extrudedMesh, Ref<MeshCollider> meshCollider,
                                         bool updateCollider)
    : updateCollider(updateCollider),
      _srcMesh(std::move(srcMesh)),
      _precomputedEdges(MeshExtrusion::BuildManifoldEdges(_srcMesh)),
      _extrudedMesh(std::move(extrudedMesh)),
      _meshCollider(meshCollider) {
    Require(_extrudedMesh, "an extrusion needs a mesh to write to");
}

void ExtrudedMeshBuilder::AddExtrusionFromFirst(const Mat4& matrix) {
    _extrusionMatrices.insert(_extrusionMatrices.begin(), matrix);
    Build();
}

void ExtrudedMeshBuilder::AddExtrusionFromLast(const Mat4& matrix) {
    _extrusionMatrices.push_back(matrix);
    Build();
}

void ExtrudedMeshBuilder::RemoveExtrusionFromFirst() {
    // Erasing at the start of an empty vector is undefined, so this has to come first.
    RequireSection();
    _extrusionMatrices.erase(_extrusionMatrices.begin());
    Build();
}

void ExtrudedMeshBuilder::RemoveExtrusionFromLast() {
    RequireSection();
    _extrusionMatrices.pop_back();
    Build();
}

void ExtrudedMeshBuilder::ClearExtrusions() {
    _extrusionMatrices.clear();
    Build();
}

void ExtrudedMeshBuilder::UpdateExtrusions(std::vector<Mat4> matrices) {
    _extrusionMatrices = std::move(matrices);
    Build();
}

void ExtrudedMeshBuilder::UpdateExtrusions(std::span<const ExtrudedSection> sections) {
    _extrusionMatrices.clear();
    for (const ExtrudedSection& section : sections) _extrusionMatrices.push_back(section.Matrix4X4());
    Build();
}

void ExtrudedMeshBuilder::RequireSection() const {
    Require(!_extrusionMatrices.empty(), "there is no section to remove");
}

void ExtrudedMeshBuilder::Build() {
    // ExtrudeMesh throws for an empty list, so no sections means an empty mesh.
    if (_extrusionMatrices.empty()) {
        _extrudedMesh->Clear();
    } else {
        MeshExtrusion::ExtrudeMesh(_srcMesh, *_extrudedMesh, _extrusionMatrices, _precomputedEdges, false);
    }
    if (updateCollider) _meshCollider->SetSharedMesh(_extrudedMesh);
}

}  // namespace MeshOperations
