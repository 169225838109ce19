#pragma once

#include "engine/physics/contact_listener.h"

/// Tells the scene when a joint on its object is torn.
class JointBreakEventListener : public Component, public ContactListener {
public:
    Event<float> OnBreak;  ///< Raised with the load that tore it.

    void OnJointBreak(float load) override { OnBreak.Raise(load); }
};
