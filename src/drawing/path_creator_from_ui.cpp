/*
 * Scales each finished stroke to world size for one path object, whose curve is blanked on
 * disable.
 */
#include "drawing/path_creator_from_ui.h"

#include "drawing/stroke_path.h"

namespace Brendix::Draw {

void PathCreatorFromUI::OnEnable() {
    ListenWhileEnabled(uiPathDrawer->OnDrawEnd, &PathCreatorFromUI::DrawPath);
}

void PathCreatorFromUI::OnDisable() {
    if (pathCreator) pathCreator->SetBezier({});
}

void PathCreatorFromUI::DrawPath(const std::vector<Vec2>& stroke) {
    if (stroke.size() < 2) return;
    // With maxLength 6, 850 units of ink and an override of 1, a stroke of 425 units becomes 3
    // long.
    DrawStrokeInto(*pathCreator, stroke, maxLength / uiPathDrawer->MaxLength() * overrideScaleFactor);
}

}  // namespace Brendix::Draw
