/*
 * Advances the simulation and reports what came of it. `Step` brings the space up to date,
 * prepares the links, solves in equal slices, writes the poses back and then calls the listeners,
 * who thus see the finished step.
 */
#include "engine/physics/physics.h"

#include "engine/physics/sim/contact_finder.h"
#include "engine/physics/sim/island_solver.h"
#include "engine/physics/sim/link.h"
#include "engine/physics/sim/overlap_finder.h"

namespace {

constexpr int kSolvesPerStep = 2;

/// What the physics keeps from one step to the next, besides the bodies themselves.
class Simulation {
public:
    void Step(btScalar seconds) {
        Space().Sync();
        // A step of 0.02 s is solved as two of 0.01 s. The links are prepared for the slice, not
        // for the whole step.
        const btScalar solveSeconds = seconds / kSolvesPerStep;
        for (Sim::Link* link : Space().links) link->Prepare(solveSeconds);
        for (int i = 0; i < kSolvesPerStep; ++i) Solve(solveSeconds);
        for (Sim::Body* body : Space().Bodies()) body->WritePose();
        Space().Sync();  // Kinematic bodies follow the dynamic ones that carry them.
        DeliverReports();
    }

    Vec3 gravity{0, -9.81f, 0};

private:
    static Sim::Space& Space() { return Service<Sim::Space>(); }

    void Solve(btScalar seconds) {
        for (Sim::Body* body : Space().Bodies()) {
            if (body->IsAwake()) body->ApplyForces(Sim::ToBullet(gravity), seconds);
        }
        contactFinder.Update(seconds);
        solver.Solve(contactFinder.contacts, seconds);
        // After each slice, so that a contact is observed in both.
        for (auto& [key, contact] : contactFinder.contacts) contact.Observe();
    }

    void DeliverReports() {
        overlapFinder.Update(reports);
        contactFinder.Conclude(reports);
        for (const Sim::Report& report : reports) report.Deliver();
        reports.clear();

        // Emptied before the listeners run, so each torn joint is handled once.
        for (const auto& torn : std::exchange(solver.tornJoints, {})) {
            // A listener that has just run may have destroyed the joint.
            if (!torn.joint) continue;
            // Fetched first, because the joint is gone by the time its object hears of it.
            SceneObject& object = torn.joint->Object();
            torn.joint->DestroyImmediately();
            object.Notify<ContactListener>(
                [&](ContactListener& listener, Component&) { listener.OnJointBreak(torn.load); });
        }
    }

    Sim::ContactFinder contactFinder;
    Sim::OverlapFinder overlapFinder;
    Sim::IslandSolver solver;
    std::vector<Sim::Report> reports;
};

}  // namespace

Vec3 Physics::Gravity() {
    return Service<Simulation>().gravity;
}

void Physics::SetGravity(Vec3 gravity) {
    Require(IsFinite(gravity), "gravity must be finite");
    Service<Simulation>().gravity = gravity;
    // `Solve` applies gravity to awake bodies only, so resting ones would not notice the change.
    for (Sim::Body* body : Service<Sim::Space>().Bodies()) body->Wake();
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    Service<Sim::Space>().SetLayersMeet(first, second, collide);
}

void Physics::Simulate(float seconds) {
    Service<Simulation>().Step(seconds);
}
