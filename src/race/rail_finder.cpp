/*
 * Casts into a fixed buffer, so the last hit is the farthest of at most ten.
 */
#include "race/rail_finder.h"

void RailFinder::OnPhysicsStep() {
    raycastHitCount = Physics::Raycast({rayPos->Position(), kDown}, _hits, Physics::kUnlimited, railRayLayer);
    if (!HasHit()) return;
    _firstHit = _hits.front();
    _lastHit = _hits[raycastHitCount - 1];
}
