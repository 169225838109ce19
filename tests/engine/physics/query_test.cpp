/*
 * Sends rays, boxes and spheres through small scenes and checks which colliders they report, in
 * what order and where. Queries fill a buffer owned by the caller, nearest first, and return how
 * many entries they wrote. No step runs in between, so the queries must see the scene as it is at
 * that moment.
 */
#include "engine/geometry/mesh_builder.h"
#include "physics_test.h"

namespace {

class Queries : public PhysicsTest {
protected:
    std::vector<std::string> Names(int count) const {
        std::vector<std::string> names;
        // Entries beyond the count may be left over from an earlier query, so they are cut off
        // here.
        for (const RaycastHit& hit : std::span(hits).first(count)) {
            names.push_back(hit.collider->Object().Name());
        }
        return names;
    }

    std::array<RaycastHit, 3> hits;
};

TEST_F(Queries, ARayKeepsTheNearestHitsWithinItsLayersAndLength) {
    Block({0, -9, 0}, Vec3(1), "Last");
    Block({0, -5, 0}, Vec3(1), "Trigger").SetTrigger(true);
    At({0, -7, 0}, "Mesh").Add<MeshCollider>().SetSharedMesh(MeshBuilder().Box({}, Vec3(1)).Build());
    Loose({0, -3, 0}, "Ball").Object().SetLayer(4);
    Block({}, Vec3(1), "Around the start");
    const Ray ray{{0, 0, 0.3f}, kDown};

    // The buffer holds three, so Last drops out although it was made first. The block that the ray
    // starts in is not reported.
    EXPECT_THAT(Names(Physics::Raycast(ray, hits)), ElementsAre("Ball", "Trigger", "Mesh"));
    // At z = 0.3 a ball of radius 0.5 is sqrt(0.25 - 0.09) = 0.4 high, which also gives the normal
    // (0, 0.8, 0.6).
    EXPECT_THAT(hits[0].point, IsNear(Vec3(0, -2.6f, 0.3f)));
    EXPECT_THAT(hits[0].normal, IsNear(Vec3(0, 0.8f, 0.6f)));
    EXPECT_THAT(hits[2].point, IsNear(Vec3(0, -6.5f, 0.3f)));
    EXPECT_THAT(hits[2].normal, IsNear(kUp));
    EXPECT_NEAR(hits[2].distance, 6.5f, 1e-3f);
    // Ball is on layer 4, and Mesh begins at 6.5, past the length of 6.
    EXPECT_THAT(Names(Physics::Raycast(ray, hits, 6, {0})), ElementsAre("Trigger"));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0.6f}, kDown}));
    EXPECT_EQ(Physics::Raycast(ray, std::span<RaycastHit>()), 0);
}

TEST_F(Queries, SeeWhatChangedEarlierInTheFrame) {
    const auto top = [] {
        const auto hit = Physics::Raycast({{0, 50, 0}, kDown});
        // Rounded to hundredths so that the heights can be compared exactly; -1 stands for no hit.
        return hit ? std::round(hit->point.y * 100) / 100 : -1;
    };
    SceneObject& root = At({});
    root.Add<RigidBody>();
    SceneObject& pivot = root.AddChild("Pivot");
    auto& sphere = pivot.AddChild("Sphere", {0, 2, 0}).Add<SphereCollider>();
    EXPECT_EQ(top(), 2.5f);
    // The centre drops from 2 to 1, but the radius stays 0.5: the largest axis scale, here 1, sets
    // it.
    pivot.SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(top(), 1.5f);
    root.SetLocalScale(Vec3(2));
    EXPECT_EQ(top(), 3);
    root.SetPosition({0, 10, 0});
    EXPECT_EQ(top(), 13);
    sphere.SetCenter({0, 1, 0});
    EXPECT_EQ(top(), 14);
    root.SetLocalScale(Vec3(0));
    EXPECT_EQ(top(), -1);
    root.SetLocalScale(Vec3(2));
    EXPECT_EQ(top(), 14);
    pivot.SetActive(false);
    EXPECT_EQ(top(), -1);
}

TEST_F(Queries, AHugeBoxFromFarAboveLandsNearItsAxis) {
    const auto drop = [&](float z) {
        EXPECT_GE(Physics::BoxCast({{1, 10000, z}, kDown}, {100, 300, 2.5f}, hits), 1) << z;
        return hits[0].point;
    };
    Ground(0, 40, 1.25f);
    Ground(40, 60, 2);
    for (float z = 0.1f; z < 37; z += 0.37f) EXPECT_THAT(drop(z), IsNear(Vec3(1, 1.25f, z)));
    // The box takes half extents, so it covers z from 35.5 to 40.5 and meets the higher ground
    // first. The reported point is the touched one nearest the axis, and the distance is 10000 -
    // 300 - 2.
    EXPECT_THAT(drop(38), IsNear(Vec3(1, 2, 40)));
    EXPECT_THAT(hits[0].normal, IsNear(kUp));
    EXPECT_NEAR(hits[0].distance, 9698, 0.01f);

    // Moving the centre 1.5 against the slope's normal makes the surface pass through z = 200. The
    // box then touches with its front edge, at 202.5.
    Ground().Object().SetPose(Vec3(0, 0, 200) - Euler(-45, 0, 0) * kUp * 1.5f, Euler(-45, 0, 0));
    EXPECT_THAT(drop(200), IsNear(Vec3(1, 2.5f, 202.5f)));
}

TEST_F(Queries, ASweptSphereHitsWhatItsCentreWouldMiss) {
    Block({1, 0, 5}, Vec3(1), "Beside");
    Block({0, 0, 0.7f}, Vec3(1), "At the start");
    Block({0, 0, 12}, Vec3(1), "Too far");
    EXPECT_THAT(Names(Physics::SphereCast({{}, kForward}, 1, hits, 10)),
                ElementsAre("At the start", "Beside"));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_THAT(hits[1].point, IsNear(Vec3(0.5f, 0, 4.5f)));
    // The sphere meets the edge at x = 0.5 when its centre is sqrt(1 - 0.25) short of it. Unlike a
    // ray, a sweep does report what it starts in, at distance 0.
    EXPECT_NEAR(hits[1].distance, 4.5f - std::sqrt(0.75f), 1e-3f);
}

TEST_F(Queries, AnOverlapKeepsTheNearestThatFit) {
    const Ref<Collider> second = Block({1.2f, 0, 0}, Vec3(1));
    const Ref<Collider> third = Block({0, 1.4f, 0}, Vec3(1));
    const Ref<Collider> first = Block({0, 0, 0.6f}, Vec3(1));
    Block({1.3f, 1.3f, 0}, Vec3(1));  // Its bounds overlap the sphere's, but it does not.
    std::array<Ref<Collider>, 4> found;
    // The gaps to the three boxes are 0.1, 0.7 and 0.9, which sets the order regardless of
    // creation. Unused places stay null, and a smaller buffer lowers the count.
    EXPECT_EQ(Physics::OverlapSphere({}, 1, found), 3);
    EXPECT_THAT(found, ElementsAre(first, second, third, nullptr));
    EXPECT_EQ(Physics::OverlapSphere({}, 1, std::span(found).first(1)), 1);
}

}  // namespace
