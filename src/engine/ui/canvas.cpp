/*
 * Fits canvases to the screen: enabling one lists it and fits it, and FitToScreen arranges it
 * again only if the screen size differs from the one PlaceObject last recorded.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/render/enabled_list.h"

std::vector<Ref<Canvas>> Canvas::InDrawingOrder() {
    std::vector<Ref<Canvas>> canvases = EnabledList<Canvas>::All();
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->sortOrder; });
    return canvases;
}

float Canvas::ScaleFactor() const {
    // The smaller ratio keeps the whole reference area visible: a 1080 x 2400 screen gives min(1,
    // 1.25) = 1 and a canvas of 1080 x 2400 units.
    const Vec2 ratio = Screen::Size() / referenceResolution;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const {
    return Screen::Size() / ScaleFactor();
}

void Canvas::FitToScreen() {
    if (fittedScreenSize != Screen::Size()) Arrange();
}

void Canvas::OnEnable() {
    EnabledList<Canvas>::Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    EnabledList<Canvas>::Remove(*this);
}

void Canvas::PlaceObject() {
    fittedScreenSize = Screen::Size();
    Object().SetPosition({Screen::Size() / 2.0f, 0});
    Object().SetLocalScale(Vec3(ScaleFactor()));
}
