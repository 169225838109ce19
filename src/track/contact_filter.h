#pragma once

#include "engine/physics/contact_listener.h"

/// The base of the filters: hands each contact that passes to a hook and then to an event, while enabled.
class ContactFilter : public Component, public ContactListener {
public:
    Event<const Collision&> onCollisionEnter;
    Event<const Collision&> onCollisionStay;
    Event<const Collision&> onCollisionExit;
    Event<Collider&> onTriggerEnter;
    Event<Collider&> onTriggerStay;
    Event<Collider&> onTriggerExit;

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual void OnCollidedEnter(const Collision& /*collision*/) {}
    virtual void OnCollidedStay(const Collision& /*collision*/) {}
    virtual void OnCollidedExit(const Collision& /*collision*/) {}
    virtual void OnTriggeredEnter(Collider& /*other*/) {}
    virtual void OnTriggeredStay(Collider& /*other*/) {}
    virtual void OnTriggeredExit(Collider& /*other*/) {}

private:
    virtual bool Passes(const Collision& collision) = 0;
    virtual bool Passes(const Collider& overlapping) = 0;

    template <class Contact>
    void Perform(Contact& contact, void (ContactFilter::*hook)(Contact&), const Event<Contact&>& event);
};
