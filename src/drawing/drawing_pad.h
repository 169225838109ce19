#pragma once

#include <span>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"

namespace Brendix::Draw {

/// A panel on which strokes are drawn with a limited supply of ink. Points and lengths are canvas units,
/// from the lower left of the screen; so the pad's lines must start there too, and the pad's offset from its
/// lower-left anchor must be its place on the screen (`UiRect::AnchorAtLowerLeft` keeps it so).
class DrawingPad : public Component, public PointerListener {
public:
    float spacing = 0.2f;  ///< Least distance between two points of a stroke.
    float maxLength;       ///< The ink.
    float minLength = 600;
    Ref<Canvas> canvas;

    float MaxLength() const { return maxLength; }
    float MinLength() const { return minLength; }
    float RemainingLength() const { return maxLength - inkUsed; }
    bool MaxLengthReached() const { return inkUsed >= maxLength; }

    UiRect& RectTransform() const { return Object().Get<UiRect>(); }
    /// (0, 0) at the pad's lower-left corner and (1, 1) at its upper right.
    Vec2 GetPointRatioFromRect(Vec2 point) const;
    /// In the plane z = 0, with the pad's centre at the origin and, for factors of 1, half its height a unit.
    std::vector<Vec3> CalculatePointsIn3D(std::span<const Vec2> points, float scaleFactorX,
                                          float scaleFactorY) const;

protected:
    explicit DrawingPad(float ink) : maxLength(ink) {}

    /// Extends `stroke` to a screen position, or as far towards it as the ink lasts. Returns false, and adds
    /// nothing, if that is too near its last point.
    bool AddPointToPath(std::vector<Vec2>& stroke, Vec2 screenPosition);
    float InkUsed() const { return inkUsed; }
    void RefillInk() { inkUsed = 0; }

private:
    float inkUsed = 0;
};

}  // namespace Brendix::Draw
