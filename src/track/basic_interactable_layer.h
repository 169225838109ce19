#pragma once

#include "track/contact_filter.h"

/// Passes contacts by the layer of the other collider's own object.
class BasicInteractableLayer : public ContactFilter {
public:
    LayerMask layer;

private:
    bool Passes(const Collision& collision) override { return CheckCollision(collision.collider->Object()); }
    bool Passes(const Collider& overlapping) override { return CheckCollision(overlapping.Object()); }
    bool CheckCollision(const SceneObject& other) const { return layer.Contains(other.Layer()); }
};
