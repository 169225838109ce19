#pragma once

#include "engine/scene/scene_object.h"

namespace TransformExtensions {

/// Destroys every child, at once or at the end of the frame.
void ClearChildren(SceneObject& transform, bool immediate);

}  // namespace TransformExtensions
