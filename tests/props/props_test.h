/*
 * Builds the camera, floor and balls that the tests for props have in common. Each helper creates
 * its own scene object, and floor and balls use the same size for mesh and collider, so pictures
 * show what really collides.
 */
#pragma once

#include "engine/geometry/mesh_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "support/pictures.h"

/// A small stage for props: a camera that looks along +z, and a floor at y = 0 on request.
class PropsTest : public EngineTest {
protected:
    static Camera& AddCamera(Vec3 position) {
        auto& camera = Spawn<Camera>();
        camera.Object().SetPosition(position);
        return camera;
    }

    static void AddFloor() {
        SceneObject& floor = SceneObject::Create("Floor");
        // The box is 2 high and centred at y = -1, which puts its top at y = 0.
        floor.SetPosition(kDown);
        floor.Add<BoxCollider>().SetSize({40, 2, 40});
        AddMesh(floor, MeshBuilder().Paint(Rgb(0x8bdc6e)).Box({}, {40, 2, 40}).Build());
    }

    // Returns the body, from which callers reach the rest through Object(). Nothing holds the
    // ball, so it falls as soon as time runs unless it is made kinematic, jointed or free of
    // gravity.
    static RigidBody& AddBall(const std::string& name, Vec3 position, float radius = 0.4f) {
        SceneObject& ball = SceneObject::Create(name);
        ball.SetPosition(position);
        AddMesh(ball, MeshBuilder().Paint(Rgb(0xff5252)).Ball({}, radius).Build());
        ball.Add<SphereCollider>().SetRadius(radius);
        return ball.Add<RigidBody>();
    }
};
