#pragma once

#include "engine/physics/physic_material.h"
#include "race/friction_point_recognizer.h"
#include "race/rail_holder.h"

/// Rates how well a vehicle's current rail grips, by its size and its shape, and makes it feel so.
class RailFrictionRecognizer : public Component {
public:
    Ref<RailHolder> railHolder;
    Ref<FrictionPointRecognizer> slipperyPointRecognizer;
    float maxLength = 1.5f;                      ///< The extent from which a rail counts as full size.
    float frictionShapeRatioOverLength = 0.75f;  ///< The weight of the shape; the size has the rest.
    float minPercentForHighFriction = 0.45f;
    float frictionMultiplier = 1.3f;
    PhysicMaterialPtr slipperyRailMaterial;
    PhysicMaterialPtr highFrictionRailMaterial;
    bool log = true;

    /// From 0 to 1; 0 until the first rating.
    float FrictionPercent() const { return frictionPercent; }

    /// Rates the current rail if it is not the one rated last. It waits for the templates to load.
    void UpdateRailFriction();
    /// Gives the holder's colliders the material that the rating calls for.
    void UpdateCollidersFriction();

private:
    void OnPhysicsStep() override { UpdateRailFriction(); }

    Ref<Rail> rail;
    float frictionPercent = 0;
};
