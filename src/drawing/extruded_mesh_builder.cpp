#include "drawing/extruded_mesh_builder.h"

#include "engine/physics/collider.h"

namespace MeshOperations {

ExtrudedMeshBuilder::ExtrudedMeshBuilder(Mesh srcMesh, MeshPtr extrudedMesh, Ref<MeshCollider> meshCollider)
    : srcMesh(std::move(srcMesh)),
      precomputedEdges(MeshExtrusion::BuildManifoldEdges(this->srcMesh)),
      extrudedMesh(std::move(extrudedMesh)),
      meshCollider(meshCollider) {
    Require(this->extrudedMesh, "an extrusion needs a mesh to write to");
}

void ExtrudedMeshBuilder::AddExtrusionFromFirst(const Mat4& matrix) {
    extrusionMatrices.insert(extrusionMatrices.begin(), matrix);
    Build();
}

void ExtrudedMeshBuilder::AddExtrusionFromLast(const Mat4& matrix) {
    extrusionMatrices.push_back(matrix);
    Build();
}

void ExtrudedMeshBuilder::RemoveExtrusionFromFirst() {
    RequireSection();
    extrusionMatrices.erase(extrusionMatrices.begin());
    Build();
}

void ExtrudedMeshBuilder::RemoveExtrusionFromLast() {
    RequireSection();
    extrusionMatrices.pop_back();
    Build();
}

void ExtrudedMeshBuilder::ClearExtrusions() {
    extrusionMatrices.clear();
    Build();
}

void ExtrudedMeshBuilder::UpdateExtrusions(std::vector<Mat4> matrices) {
    extrusionMatrices = std::move(matrices);
    Build();
}

void ExtrudedMeshBuilder::UpdateExtrusions(std::span<const ExtrudedSection> sections) {
    extrusionMatrices.clear();
    for (const ExtrudedSection& section : sections) extrusionMatrices.push_back(section.Matrix4X4());
    Build();
}

void ExtrudedMeshBuilder::RequireSection() const {
    Require(!extrusionMatrices.empty(), "there is no section to remove");
}

void ExtrudedMeshBuilder::Build() {
    if (extrusionMatrices.empty()) {
        extrudedMesh->Clear();
    } else {
        MeshExtrusion::ExtrudeMesh(srcMesh, *extrudedMesh, extrusionMatrices, precomputedEdges, false);
    }
    if (meshCollider) meshCollider->SetSharedMesh(extrudedMesh);
}

}  // namespace MeshOperations
