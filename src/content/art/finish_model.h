#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/ui/text_3d.h"

/// The arch over both lanes, and the chequered line below it, at the origin of the player's lane.
void AddFinishModel(SceneObject& parent);

/// One multiplier gate over the player's lane. It shows the colour of its renderer's material.
struct GateModel {
    MeshRenderer& frame;
    Text3D& label;
};

/// `length` is that of the coloured floor that follows the gate.
GateModel AddGateModel(SceneObject& parent, float length);
