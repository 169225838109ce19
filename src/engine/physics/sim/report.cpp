/*
 * Delivers one piece of news to both colliders of a pair, turned to each one's view. Deliver drops
 * stale news, then TellSide notifies the listeners on the collider's object and after them those
 * on its body's object, if that is another. A listener may destroy either collider, so both are
 * checked again before each is told.
 */
#include "engine/physics/sim/report.h"

#include "engine/physics/sim/body.h"

namespace Sim {
namespace {

using Phase = Report::Phase;

/// An earlier listener may have destroyed a collider, or switched it off to hear no more of it.
bool IsStillNews(const Report& report) {
    if (!report.first || !report.second) return false;
    return report.phase == Phase::Exit || (report.first->IsRunning() && report.second->IsRunning());
}

Collision SeenFrom(const Report& report, Collider& own, Collider& other) {
    const float sign = report.first.Get() == &own ? 1 : -1;
    Collision collision{other, other.Body(), report.contacts, report.relativeVelocity * sign};
    // What the first sees as (0, 1, 0) the second gets as (0, -1, 0). This changes the collision's
    // own copy, so the report stays intact for the other side.
    for (ContactPoint& contact : collision.contacts) contact.normal *= sign;
    return collision;
}

void Tell(ContactListener& listener, const Report& report, Collider& own, Collider& other) {
    if (report.overlap) {
        if (report.phase == Phase::Enter) listener.OnTriggerEnter(other);
        if (report.phase == Phase::Stay) listener.OnTriggerStay(other);
        if (report.phase == Phase::Exit) listener.OnTriggerExit(other);
        return;
    }
    const Collision collision = SeenFrom(report, own, other);
    if (report.phase == Phase::Enter) listener.OnCollisionEnter(collision);
    if (report.phase == Phase::Stay) listener.OnCollisionStay(collision);
    if (report.phase == Phase::Exit) listener.OnCollisionExit(collision);
}

void TellSide(const Report& report, Ref<Collider> own, Ref<Collider> other) {
    if (!own || !other) return;
    const auto tell = [&](ContactListener& listener, Component&) {
        if (own && other) Tell(listener, report, *own, *other);
    };
    const Body* body = Part::Of(*own).body;
    SceneObject& object = own->Object();
    // Looked up before the first listener runs, as `own` may be gone afterwards. Once the part is
    // off its body, the collider itself names the object.
    const Ref<SceneObject> bodyObject = body ? body->component.Object() : own->BodyObject();

    object.Notify<ContactListener>(tell);
    if (bodyObject && bodyObject.Get() != &object) bodyObject->Notify<ContactListener>(tell);
}

}  // namespace

void Report::Deliver() const {
    if (!IsStillNews(*this)) return;
    TellSide(*this, first, second);
    TellSide(*this, second, first);
}

}  // namespace Sim
