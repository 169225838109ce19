#pragma once

#include <span>

#include "content/lanes.h"
#include "engine/scene/scene_object.h"

// The looks of a platform's pieces, in the colours of the environment. None of them has a collider.

/// The road along `ground`, which is in order, and the pillars that it stands on.
void AddRoadModel(SceneObject& parent, std::span<const Stretch> ground);

void AddWallModel(SceneObject& parent, const Stretch& base, float height);
/// A ridge across the lane, twice as long as it is high.
void AddRidgeModel(SceneObject& parent, Vec3 base, float height);
/// A roof on posts, `height` above `floor`.
void AddTunnelModel(SceneObject& parent, const Stretch& floor, float height);
/// Planks over a gap.
void AddBridgeModel(SceneObject& parent, const Stretch& gap);
/// Warning stripes on the road, up to the edge of a gap.
void AddWarningModel(SceneObject& parent, Vec3 edge);

void AddLavaModel(SceneObject& parent, const Stretch& floor);
void AddIceModel(SceneObject& parent, const Stretch& floor);
/// Water up to `surface`, over a floor that lies `depth` below and ends in a ramp `rampLength` long.
void AddWaterModel(SceneObject& parent, const Stretch& surface, float depth, float rampLength);
