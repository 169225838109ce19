#include "engine/render/mesh_renderer.h"

void MeshFilter::SetSharedMesh(MeshPtr value) {
    mesh = std::move(value);
    ownsMesh = false;
}

const MeshPtr& MeshFilter::OwnMesh() {
    if (!ownsMesh) SetOwnMesh(mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>());
    return mesh;
}

void MeshFilter::SetOwnMesh(MeshPtr value) {
    mesh = std::move(value);
    ownsMesh = mesh != nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const MeshPtr& mesh = FilteredMesh();
    return mesh ? mesh->LocalBounds().Transformed(Object().LocalToWorld()) : Bounds();
}

Renderer::Shape MeshRenderer::ShapeSeenFrom(Vec3 /*eye*/, Quat /*facing*/) {
    return {FilteredMesh(), Object().DrawMatrix()};
}

const MeshPtr& MeshRenderer::FilteredMesh() const {
    static const MeshPtr kNone;
    if (!filter) filter = Object().Find<MeshFilter>();
    return filter ? filter->SharedMesh() : kNone;
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    object.GetOrAdd<MeshFilter>().SetSharedMesh(std::move(mesh));
    auto& renderer = object.GetOrAdd<MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}
