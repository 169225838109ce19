#pragma once

#include <array>
#include <limits>
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_object.h"

/// The space that a camera sees.
class Frustum {
public:
    /// `viewProjection` takes points measured from `eye` into clip space.
    Frustum(const Mat4& viewProjection, Vec3 eye);

    /// True unless the box is empty or lies wholly outside one of the six planes.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
    Vec3 eye;
};

/// Draws the renderers of its layers on the whole screen, looking along its object's +z.
class Camera : public Component {
public:
    enum class Clear {
        Sky,     ///< The atmosphere's gradient.
        Color,   ///< `backgroundColor`.
        Nothing  ///< Draws over the picture of the cameras before it.
    };

    /// A camera of this depth draws over the canvas too. It has no depth buffer: nearer things come last.
    static constexpr float kTopmost = std::numeric_limits<float>::max();

    float depth = 0;  ///< Cameras draw from the lowest depth to the highest.
    LayerMask cullingMask = LayerMask::All();
    Clear clear = Clear::Sky;
    Color backgroundColor = kBlack;

    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view, in world units.
    float fieldOfView = 60;      ///< Vertical.
    /// In a window too narrow to show this much from side to side, the view widens until it does.
    float minHorizontalFieldOfView = 0;
    /// Slides the picture up by this fraction of the screen's height, without tilting the camera.
    float lensShift = 0;
    float nearClip = 0.3f;
    float farClip = 300;

    /// The running perspective camera of the lowest depth, or else the lowest of any kind but a topmost one.
    static Ref<Camera> Main();
    /// In drawing order.
    static std::vector<Ref<Camera>> Running();

    /// A screen point has x and y in pixels and, in z, the distance ahead of the camera in world units.
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screenPoint) const;

    Frustum ViewFrustum() const { return {ViewProjection(), Eye()}; }
    bool Sees(const Bounds& bounds) const { return ViewFrustum().Touches(bounds); }

    Vec3 Eye() const { return Object().DrawPosition(); }
    Quat Facing() const { return MatrixRotation(Object().DrawMatrix()); }
    /// Takes points measured from the eye into clip space, so that it stays exact far from the origin.
    Mat4 ViewProjection() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view: in world units, or at a distance of 1 in perspective.
    Vec2 HalfExtent() const;
};
