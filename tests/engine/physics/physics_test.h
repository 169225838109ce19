/*
 * Gives the physics tests a shared fixture with builders for simple scenes, and a component that
 * records contact events. The builders return references to components living in the scene, so a
 * test can go on configuring them. Because a frame is one physics step, tests can count steps
 * exactly.
 */
#pragma once

#include "engine/core/time.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

/// Runs one physics step a frame.
class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { frameSeconds = Time::PhysicsStep(); }

    static SceneObject& At(Vec3 position, const std::string& name = "Thing") {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        return object;
    }

    static BoxCollider& Block(Vec3 center, Vec3 size, const std::string& name = "Block") {
        auto& box = At(center, name).Add<BoxCollider>();
        box.SetSize(size);
        return box;
    }

    /// A piece of ground, 3 thick, whose surface is at `height`.
    static BoxCollider& Ground(float fromZ = -50, float toZ = 50, float height = 0) {
        // The centre lies half the thickness below the surface: a height of 1.25 puts it at -0.25.
        return Block({0, height - 1.5f, (fromZ + toZ) / 2}, {20, 3, toZ - fromZ}, "Ground");
    }

    /// A body with a ball of diameter 1, or a cube of that size.
    template <class Shape = SphereCollider>
    static RigidBody& Loose(Vec3 position, const std::string& name = "Loose") {
        SceneObject& object = At(position, name);
        object.Add<Shape>();
        return object.Add<RigidBody>();
    }
};

/// Writes down what its object hears, as "enter Ground".
class ContactLog : public Component, public ContactListener {
public:
    void OnCollisionEnter(const Collision& collision) override {
        // Kept before Note runs, since the reaction called there may destroy this log.
        firstCollision = collision;
        Note("enter", *collision.collider);
    }
    void OnCollisionStay(const Collision& collision) override { Note("stay", *collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Note("exit", *collision.collider); }
    void OnTriggerEnter(Collider& other) override { Note("overlap", other); }
    void OnTriggerStay(Collider& other) override { Note("linger", other); }
    void OnTriggerExit(Collider& other) override { Note("leave", other); }
    void OnJointBreak(float load) override { loads.push_back(load); }

    // Hands over the notes and leaves the list empty, so each call returns what came since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    // Called with the other collider after each collision or trigger note, if set; a breaking
    // joint does not call it.
    std::function<void(Collider&)> react;
    // Overwritten by each enter and left alone by stay and exit. Its contacts are empty until
    // something touches.
    Collision firstCollision;
    std::vector<float> loads;

private:
    void Note(const std::string& what, Collider& other) {
        notes.push_back(what + " " + other.Object().Name());
        // Comes last, because the reaction may destroy the object that holds this log.
        if (react) react(other);
    }

    std::vector<std::string> notes;
};
