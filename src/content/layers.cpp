#include "content/layers.h"

#include "engine/physics/physics.h"

namespace Layer {
namespace {

void MeetOnly(int layer, int partner) {
    for (int other = 0; other < LayerMask::kLayerCount; ++other) {
        Physics::SetLayersCollide(layer, other, other == partner);
    }
}

}  // namespace

void SetUpCollisions() {
    MeetOnly(kSensor, kHull);
    MeetOnly(kLava, kRail);
    Physics::SetLayersCollide(kRail, kRail, false);
    Physics::SetLayersCollide(kRail, kHull, false);
}

}  // namespace Layer
