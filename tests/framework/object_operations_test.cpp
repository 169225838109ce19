/*
 * Checks the helpers that create, clear, place and look up objects and their components. The tests
 * build small trees of objects, often under a parent that is moved, turned or scaled, so that a
 * mix-up of local and world values shows in the result. Asset references work through handles: a
 * handle has its result after a step, and the load behind it is held until the handle is released.
 */
#include "framework/component_reference.h"
#include "framework/scene_object_extensions.h"
#include "framework/transform_extensions.h"
#include "support/engine_test.h"

namespace {

using namespace BrendixCore::Extensions;
using ObjectOperationsTest = EngineTest;

// Has no behaviour; it is there to be found on one template and to be absent from the other.
struct Marker : Component {};

TEST_F(ObjectOperationsTest, AReferenceGivesSeparateUnrotatedInstancesUntilTheirRelease) {
    AssetCatalog::AddTemplate("marked", {"Marked", [](SceneObject& root) { root.Add<Marker>(); }});
    AssetCatalog::AddTemplate("plain", {"Plain", [](SceneObject&) {}});
    const ComponentReference<Marker> reference("marked");
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPose({5, 0, 0}, Euler(0, 90, 0));

    // The position is in the world, so the parent at 5 adds nothing to it. Neither the 30 degrees
    // passed here nor the parent's 90 turn the instance, which faces plain forward.
    const auto placed = reference.InstantiateAsync({1, 2, 3}, Euler(30, 0, 0), parent);
    // Without world space the instance sits at the parent's own place, (5, 0, 0).
    const auto local = reference.InstantiateAsync(parent, false);
    const auto plain = ComponentReference<Marker>("plain").InstantiateAsync(parent, true);
    const auto recipe = reference.LoadAssetAsync();
    Step();
    EXPECT_THAT(placed.Result()->Object().Position(), IsNear(Vec3(1, 2, 3)));
    EXPECT_THAT(placed.Result()->Object().Rotation() * kForward, IsNear(kForward));
    EXPECT_THAT(local.Result()->Object().Position(), IsNear(Vec3(5, 0, 0)));
    // A template without the component still loads: the handle succeeds with an empty result, so
    // success alone does not allow the result to be used.
    EXPECT_TRUE(plain.Succeeded() && !plain.Result());
    EXPECT_TRUE(reference.ValidateAsset(recipe.Result()->Object()));
    EXPECT_FALSE(reference.ValidateAsset(parent));

    reference.ReleaseInstance(placed);
    // Three instances hung under the parent and one is gone; the recipe was loaded without being
    // placed there.
    EXPECT_EQ(parent.ChildCount(), 2);
    // The object is destroyed ahead of its handle, and the release below still has to free the
    // load.
    local.Result()->Object().DestroyImmediately();
    for (const auto& handle : {local, plain, recipe}) AddressableExtensions::ReleaseInstance(handle);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_EQ(LoadOperation::HeldCount(), 0);
}

TEST_F(ObjectOperationsTest, ChildrenAreClearedAtOnceOrAtTheEndOfTheFrame) {
    SceneObject& parent = SceneObject::Create("Parent");
    for (const bool immediate : {true, false}) {
        for (int i = 0; i < 3; ++i) parent.AddChild("Child");
        TransformExtensions::ClearChildren(parent, immediate);
        // The deferred way leaves the three children in place until the frame ends, so code
        // running in the same frame still sees them.
        EXPECT_EQ(parent.ChildCount(), immediate ? 0 : 3);
        Step();
        EXPECT_EQ(parent.ChildCount(), 0);
    }
}

TEST_F(ObjectOperationsTest, AComponentStandsForItsObject) {
    const Marker& marker = Spawn<Marker>();
    SceneObject& grandchild = marker.Object().AddChild("Child").AddChild("Grandchild");
    // The layer has to reach objects that are switched off and more than one level down.
    grandchild.SetActive(false);
    ComponentExtensions::SetLayerRecursively(marker, 7);
    EXPECT_EQ(grandchild.Layer(), 7);

    // The plain getter reports that there is no body and adds none; the next call adds it, and
    // asking through the object then finds the same one.
    EXPECT_FALSE(ComponentExtensions::GetRigidbody(marker));
    const RigidBody& added = ComponentExtensions::GetOrAddRigidbody(marker);
    EXPECT_EQ(&SceneObjectExtensions::GetOrAddRigidbody(marker.Object()), &added);
    EXPECT_THROW(ComponentExtensions::GetMesh(marker), Error);
}

TEST_F(ObjectOperationsTest, ARendererHandsOutPrivateCopiesAndKnowsWhoSeesIt) {
    const auto shared = std::make_shared<Mesh>();
    // The two corners give the mesh a size, from -1 to 1, for the check against the camera's view.
    shared->SetVertices({Vec3(-1), Vec3(1)});
    const MeshRenderer& renderer = AddMesh(SceneObject::Create("Shape"), shared);
    const MaterialPtr sharedMaterial = renderer.SharedMaterial();
    EXPECT_NE(ComponentExtensions::GetMesh(renderer), shared);
    EXPECT_NE(ComponentExtensions::GetMaterial(renderer), sharedMaterial);

    const Camera& camera = Spawn<Camera>();
    // The camera stands at the origin and looks along positive z, so 10 is in front of it and -10
    // behind.
    for (const float z : {10.0f, -10.0f}) {
        ComponentExtensions::SetPosition(renderer, {0, 0, z});
        EXPECT_EQ(RendererExtensions::IsVisibleFrom(renderer, camera), z > 0);
    }
}

TEST_F(ObjectOperationsTest, PosesAreInTheWorldAndComponentsAreThoseOfTheObjectAlone) {
    using namespace SceneObjectExtensions;
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPose({5, 0, 0}, Euler(0, 90, 0));
    SetLocalScale(parent, Vec3(2));
    SceneObject& child = parent.AddChild("Child", kForward);
    // One unit forward is doubled by the parent's scale to (0, 0, 2), turned by 90 degrees to (2,
    // 0, 0) and moved by 5 to x = 7.
    EXPECT_THAT(GetPosition(child), IsNear(Vec3(7, 0, 0)));
    EXPECT_THAT(GetLocalScale(child), IsNear(Vec3(1)));
    EXPECT_THAT(GetLossyScale(child), IsNear(Vec3(2)));
    // The rotation is set in the world: 180 degrees means backwards, whatever the parent's 90.
    SetRotation(child, Euler(0, 180, 0));
    EXPECT_THAT(GetRotation(child) * kForward, IsNear(-kForward));

    const auto mesh = std::make_shared<Mesh>();
    const MeshRenderer& renderer = AddMesh(child, nullptr);
    SetMesh(child, mesh);
    const MeshCollider& collider = GetOrAddMeshCollider(child);
    // Here the getter returns the very mesh that was set, not a copy.
    EXPECT_EQ(GetMesh(child), mesh);
    EXPECT_EQ(GetRenderer(child).Get(), &renderer);
    EXPECT_EQ(GetCollider(child).Get(), &collider);
    // The child has all three, so a lookup that went down the tree would find them.
    EXPECT_FALSE(GetMeshRenderer(parent) || GetMeshFilter(parent) || GetMeshCollider(parent));
}

}  // namespace
