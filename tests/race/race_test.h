#pragma once

#include "engine/physics/collider.h"
#include "race/rail.h"
#include "support/engine_test.h"

/// Builds the pieces that the tests of the race share.
class RaceTest : public EngineTest {
protected:
    static constexpr int kGroundLayer = 3;

    /// A slab whose top face is centred on `top`.
    static SceneObject& AddGround(Vec3 top, float length = 200) {
        SceneObject& ground = SceneObject::Create("Ground");
        ground.SetLayer(kGroundLayer);
        ground.SetPosition(top + kDown * 1.5f);
        ground.Add<BoxCollider>().SetSize({20, 3, length});
        return ground;
    }

    /// A body that only forces move.
    static RigidBody& AddFloatingBody(Vec3 position = {}) {
        SceneObject& object = SceneObject::Create("Body");
        object.SetPosition(position);
        RigidBody& body = object.Add<RigidBody>();
        body.SetUseGravity(false);
        body.SetAngularDrag(0);
        return body;
    }

    /// A rail with one collider, at its last point.
    static Rail& AddRail(SceneObject& parent, const std::vector<Vec3>& points = {{0, 0, 0}, {1, 0, 0}}) {
        const BuildScope scope;
        SceneObject& object = parent.AddChild("Rail");
        Rail& rail = object.Add<Rail>();
        rail.spline = object.Add<Spline>();
        rail.spline->SetLocalPoints(points);
        SceneObject& mesh = object.AddChild("Mesh");
        rail.splineMesh = mesh.Add<SplineMesh>();
        mesh.AddChild("Collider", points.back()).Add<SphereCollider>().SetRadius(0.12f);
        return rail;
    }

    static Vec3 ShownScale(const Rail& rail) { return rail.splineMesh->Object().WorldScale(); }
};
