/*
 * Scales canvas strokes into world paths and fits objects onto pivots.
 */
#include "drawing/stroke_path.h"

namespace Brendix::Draw {

void DrawStrokeInto(PathCreator& pathCreator, std::span<const Vec2> stroke, float scale) {
    const float z = pathCreator.Object().Position().z;
    std::vector<Vec3> points;
    points.reserve(stroke.size());
    for (const Vec2 point : stroke) points.push_back(Vec3(point, z) * scale);
    pathCreator.SetBezier(pathCreator.Bezier().Through(std::move(points)));
    pathCreator.TriggerPathUpdate();
}

void HangOnPivot(SceneObject& object, Vec3 grip, SceneObject& pivot) {
    object.SetParent(pivot);
    // An object at x = 1, gripped at x = 3 with the pivot at 0, moves by -3 to x = -2, which
    // brings the grip to 0.
    object.SetPosition(object.Position() + (pivot.Position() - grip));
}

}  // namespace Brendix::Draw
