/*
 * Checks the poses that objects end up with when they are reparented, given bad numbers, drawn
 * between physics steps or reused by a pool. Expected values are worked out in world space, so a
 * stale matrix or a wrong conversion shows as a wrong point.
 */
#include "engine/scene/object_pool.h"
#include "support/engine_test.h"

namespace {

using PoseTest = EngineTest;

TEST_F(PoseTest, ChangingParentKeepsTheWorldPoseAndThenFollowsTheParent) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetPose({1, 2, 3}, Euler(0, 90, 0));
    parent.SetLocalScale({2, 4, 8});
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({5, 0, 0});

    child.SetParent(parent);
    EXPECT_THAT(child.Position(), IsNear(Vec3(5, 0, 0)));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));
    EXPECT_THAT(child.Rotation() * kForward, IsNear(kForward));
    EXPECT_THAT(TransformPoint(child.WorldToLocal(), {5, 1, 0}), IsNear(kUp));

    // Up by 10 from y 2, which takes the child from y 0 to y 10, so the point one above it is at y
    // 11.
    parent.SetPosition({1, 12, 3});
    EXPECT_THAT(TransformPoint(child.WorldToLocal(), {5, 11, 0}), IsNear(kUp));
    parent.SetPosition({1, 22, 3});  // With only the way back read since the last move.
    EXPECT_THAT(TransformPoint(child.WorldToLocal(), {5, 21, 0}), IsNear(kUp));
    EXPECT_THAT(child.Position(), IsNear(Vec3(5, 20, 0)));
    EXPECT_THROW(parent.SetParent(child), Error);
}

TEST_F(PoseTest, NothingButFiniteNumbersGetsIn) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.AddChild("child");
    EXPECT_THROW(child.SetPosition({NAN, 0, 0}), Error);
    EXPECT_THROW(child.SetLocalScale(Vec3(INFINITY)), Error);

    // A scale of zero cannot be inverted, yet finding the local position for a world position must
    // not divide by it.
    parent.SetLocalScale(Vec3(0));
    child.SetPosition({1, 2, 3});
    EXPECT_TRUE(IsFinite(child.LocalPosition()));
}

TEST_F(PoseTest, ASimulatedObjectAndItsChildrenAreDrawnBetweenSteps) {
    SceneObject& body = SceneObject::Create("body");
    SceneObject& rider = body.AddChild("rider", kUp);
    // One physics step of 0.02 s leaves 0.005 s over, a quarter of a step, so between z 0 and z 4
    // the rider is drawn at z 1.
    engine->Step(0.025f);
    body.SetSimulatedPose({0, 0, 4}, {}, {0, 0, 0}, {});
    EXPECT_THAT(rider.DrawPosition(), IsNear(Vec3(0, 1, 1)));

    engine->Step(0.02f);
    EXPECT_THAT(rider.DrawPosition(), IsNear(Vec3(0, 1, 4))) << "at rest once a step has not moved it";
}

TEST_F(PoseTest, APoolReusesItsObjectsAtTheTemplatesPose) {
    auto& pool = Spawn<ObjectPool>();
    pool.objectTemplate = {"bead", [](SceneObject& bead) { bead.SetLocalPosition(kUp); }};
    SceneObject& string = SceneObject::Create("string");

    SceneObject& first = pool.Spawn(string);
    // Spoils the pose, so that the last check fails unless reuse restores the template's.
    first.SetLocalScale(Vec3(0));
    pool.DespawnAll();
    EXPECT_FALSE(first.IsActive());
    EXPECT_THROW(pool.Despawn(first), Error);

    EXPECT_EQ(&pool.Spawn(string), &first);
    EXPECT_TRUE(first.IsActive());
    EXPECT_EQ(first.LocalToWorld(), ComposeMatrix(kUp));
}

}  // namespace
