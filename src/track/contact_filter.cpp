/*
 * Sends six physics callbacks through one gate, Perform: if the filter is enabled and Passes
 * accepts the contact, the matching hook runs and the matching event follows.
 */
#include "track/contact_filter.h"

// Contact is deduced as const Collision or as Collider, which also picks the overload of Passes.
template <class Contact>
void ContactFilter::Perform(Contact& contact, void (ContactFilter::*hook)(Contact&),
                            const Event<Contact&>& event) {
    // Enabled is tested first because Passes may change state, as a one-shot filter does when it
    // accepts a contact.
    if (!Enabled() || !Passes(contact)) return;
    (this->*hook)(contact);
    // Comes after the hook, so the derived class has acted by the time listeners hear of the
    // contact.
    event.Raise(contact);
}

void ContactFilter::OnCollisionEnter(const Collision& collision) {
    Perform(collision, &ContactFilter::OnCollidedEnter, onCollisionEnter);
}

void ContactFilter::OnCollisionStay(const Collision& collision) {
    Perform(collision, &ContactFilter::OnCollidedStay, onCollisionStay);
}

void ContactFilter::OnCollisionExit(const Collision& collision) {
    Perform(collision, &ContactFilter::OnCollidedExit, onCollisionExit);
}

void ContactFilter::OnTriggerEnter(Collider& other) {
    Perform(other, &ContactFilter::OnTriggeredEnter, onTriggerEnter);
}

void ContactFilter::OnTriggerStay(Collider& other) {
    Perform(other, &ContactFilter::OnTriggeredStay, onTriggerStay);
}

void ContactFilter::OnTriggerExit(Collider& other) {
    Perform(other, &ContactFilter::OnTriggeredExit, onTriggerExit);
}
