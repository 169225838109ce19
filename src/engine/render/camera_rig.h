#pragma once

#include <optional>

#include "engine/render/camera.h"

/// Where a camera stands, and how much it sees.
struct Shot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
};

/// A point of view for the rig to take. Without targets it is simply its object's pose.
class VirtualCamera : public Component {
public:
    int priority = 10;  ///< The highest is shown; of equals, the one enabled last.
    float fieldOfView = 60;
    float blendSeconds = 1;  ///< How long the rig takes to come here from another view.

    Ref<SceneObject> follow;
    Vec3 followOffset;  ///< In world axes.
    Ref<SceneObject> lookAt;
    Vec3 lookOffset;  ///< In world axes.
    /// For each world axis, the seconds by which the view trails targets that move steadily.
    Vec3 damping;

    /// Drops the trailing once, for a target that has jumped.
    void Snap();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;

    /// Follows the targets for `seconds`.
    void Advance(float seconds);
    Shot CurrentShot() const;

    std::optional<Vec3> followed;
    std::optional<Vec3> watched;
};

/// Moves the camera on its object to the virtual camera of the highest priority, blending at each change.
class CameraRig : public Component {
public:
    Ref<VirtualCamera> Live() const { return live; }
    bool IsBlending() const { return blendFrom.has_value(); }

private:
    void OnLateFrame() override;
    void SwitchTo(VirtualCamera& next);
    Shot Blended(const Shot& target);

    Ref<VirtualCamera> live;
    Ref<VirtualCamera> previous;  ///< The view being left, if the blend began right on it.
    std::optional<Shot> shown;
    std::optional<Shot> blendFrom;
    float blendElapsed = 0;
};
