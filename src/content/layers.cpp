/*
 * Sets which layers collide: three trigger layers meet only their listed partners, and rails meet
 * neither rails nor hulls.
 */
#include "content/layers.h"

#include "engine/physics/physics.h"

namespace Layer {
namespace {

void MeetOnly(int layer, LayerMask partners) {
    for (int other = 0; other < LayerMask::kLayerCount; ++other) {
        // Writes false as well as true, so one call settles the layer's whole row.
        Physics::SetLayersCollide(layer, other, partners.Contains(other));
    }
}

}  // namespace

void SetUpCollisions() {
    MeetOnly(kSensor, {kHull});
    MeetOnly(kLava, {kRail});
    MeetOnly(kVehicleSensor, {kHull, kRail});
    Physics::SetLayersCollide(kRail, kRail, false);
    Physics::SetLayersCollide(kRail, kHull, false);
}

}  // namespace Layer
