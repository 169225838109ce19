/*
 * Every click ends in DrawStroke with a single point: a press and a release with no move between.
 */
#include "support/pointer_helpers.h"

#include "engine/ui/ui_rect.h"

void Click(Vec2 screenPoint) {
    DrawStroke({screenPoint});
}

void Click(const SceneObject& object) {
    Click(object.Get<UiRect>().ScreenRect().Center());
}

void Click(const Component& component) {
    Click(component.Object());
}

void Drag(const std::vector<Vec2>& screenPoints) {
    // at() throws on an empty list, so DrawStroke never reaches back() with one.
    Input::QueuePress(screenPoints.at(0));
    for (std::size_t i = 1; i < screenPoints.size(); ++i) Input::QueueMove(screenPoints[i]);
}

void DrawStroke(const std::vector<Vec2>& screenPoints) {
    Drag(screenPoints);
    Input::QueueRelease(screenPoints.back());
}
