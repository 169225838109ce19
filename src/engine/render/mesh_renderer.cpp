/*
 * Keeps an object's mesh, shared or private, and hands it to the renderer together with the
 * object's placement. Each access to the mesh goes through CatchUp, which runs a waiting write
 * first. Asking for a renderer's bounds is such an access too, so it also sets off the write.
 */
#include "engine/render/mesh_renderer.h"

const MeshPtr& MeshFilter::SharedMesh() const {
    CatchUp();
    return mesh;
}

void MeshFilter::SetSharedMesh(MeshPtr value) {
    CatchUp();  // Whoever else holds the old mesh sees it as it would have been.
    mesh = std::move(value);
    ownsMesh = false;
}

const MeshPtr& MeshFilter::OwnMesh() {
    CatchUp();
    // Writing to a shared mesh would change it for its other holders, hence the copy. A mesh that
    // is already private is returned as it is.
    if (!ownsMesh) SetOwnMesh(mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>());
    return mesh;
}

void MeshFilter::SetOwnMesh(MeshPtr value) {
    CatchUp();
    mesh = std::move(value);
    // Null counts as not owned, so the next OwnMesh makes an empty mesh.
    ownsMesh = mesh != nullptr;
}

void MeshFilter::WriteWhenRead(std::function<void()> write) {
    // The write runs later, so whatever it captures by reference must still exist then.
    pendingWrite = std::move(write);
}

void MeshFilter::CatchUp() const {
    // The write is taken out before it runs, so it can call OwnMesh or SetOwnMesh, which come back
    // here, without starting itself again.
    if (pendingWrite) std::exchange(pendingWrite, nullptr)();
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
    // While no filter is found, each call looks again, so one that is added later is picked up.
    if (!filter) filter = Object().Find<MeshFilter>();
    return filter ? filter->SharedMesh() : kNone;
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, MaterialPtr material) {
    object.GetOrAdd<MeshFilter>().SetSharedMesh(std::move(mesh));
    auto& renderer = object.GetOrAdd<MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}
