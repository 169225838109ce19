#pragma once

#include "engine/core/shared_variable.h"
#include "engine/scene/scene_object.h"

namespace Brendix::Splines {

/// Publishes how far its object has come, from 0 at z = 0 to 1 at the finish.
class ProgressionProvider : public Component {
public:
    SharedValue<float> progressionRatio;
    SharedValue<Vec3> finishPoint;

private:
    void OnFrame() override {
        progressionRatio.SetValue(InverseLerp(0, finishPoint.Value().z, Object().Position().z));
    }
};

}  // namespace Brendix::Splines
