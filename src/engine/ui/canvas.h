#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

/// The rectangle of the whole screen, and the root of a tree of graphics. World space below it is screen
/// pixels. Canvases do not nest.
class Canvas final : public UiRect {
public:
    int sortOrder = 0;                     ///< A higher one is drawn over, and pressed before, a lower one.
    Vec2 referenceResolution{1080, 1920};  ///< Canvas units that fit on the screen whatever its shape.

    /// The running canvases, from the bottom to the top.
    static std::vector<Ref<Canvas>> InDrawingOrder();

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    Vec2 Size() const override;

    /// Lays the tree out again if the screen has changed its size.
    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PlaceObject() override;

private:
    Vec2 fittedScreenSize;
};
