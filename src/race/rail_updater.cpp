/*
 * Resets the scaler first, then moves the parent onto its reference and zeroes the rail's pose
 * under it.
 */
#include "race/rail_updater.h"

#include "race/rail_scaler.h"

void RailUpdater::AttachRail(Rail& railRef) {
    SceneObject& rail = railRef.Object();
    RailScaler::ResetAbove(*parent);
    parent->SetPose(pivotRef->Position(), pivotRef->Rotation());
    rail.SetParent(parent, Keep::LocalPose);
    rail.SetLocalPosition({});
    rail.SetLocalRotation({});
}
