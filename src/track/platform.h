#pragma once

#include "engine/core/asset.h"
#include "engine/scene/scene_object.h"
#include "framework/component_reference.h"

namespace Brendix::ParkourGeneration {

/// A kind of platform. Each asset is one kind.
class PlatformType : public Asset {};

/// The root of one stretch of track, standing at its entry.
class Platform : public Component {
public:
    int maxCount = 2;  ///< How often it is laid in one track while there are others left to lay.
    Ref<ParkourGeneration::PlatformType> platformType;
    Ref<SceneObject> endPoint;  ///< The exit: the next platform begins level with it.
    Event<> OnInitAsCenter;     ///< It was laid on the centre line.
    Event<> OnInitAsOther;      ///< It is a copy in another lane.

    int MaxCount() const { return maxCount; }
    Ref<ParkourGeneration::PlatformType> PlatformType() const { return platformType; }

    Vec3 StartPoint() const { return Object().Position(); }
    Vec3 EndPoint() const { return endPoint->Position(); }
    float Length() const { return EndPoint().z - StartPoint().z; }

    void InitAsCenter() const { OnInitAsCenter.Raise(); }
    void InitAsOther() const { OnInitAsOther.Raise(); }
};

using PlatformAddressable = ComponentReference<Platform>;

}  // namespace Brendix::ParkourGeneration
