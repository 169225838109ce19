/*
 * Provides the canvas, pads, strokes and tube shared by the drawing tests. Strokes are written as
 * points about the pad's centre; Hold and Draw turn them into screen positions, feed them to the
 * input and step the engine once, so a pad has handled the stroke when they return. The pads share
 * the fixture's one canvas and use lines made by AddLine.
 */
#pragma once

#include <vector>

#include "drawing/extruded_mesh.h"
#include "drawing/ui_multi_path_drawer.h"
#include "drawing/ui_path_drawer.h"
#include "engine/geometry/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "support/mesh_checks.h"
#include "support/pictures.h"
#include "support/pointer_helpers.h"

/// Points in canvas units from the centre of the pad.
using Stroke = std::vector<Vec2>;

/// `count` evenly spaced points, both ends included.
inline Stroke Line(Vec2 from, Vec2 to, int count = 5) {
    // `count` must be at least 2, since the spacing divides by count - 1. Five points from 0 to
    // 100 lie at 0, 25, 50, 75 and 100.
    Stroke stroke;
    for (int i = 0; i < count; ++i) {
        stroke.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(count - 1));
    }
    return stroke;
}

/// Counter-clockwise about the pad's centre, from its right.
inline Stroke Arc(float radius, float degrees, int count = 40) {
    Stroke stroke;
    // Uses Line to spread the angles, carried in x. Arc(180, 300) has 40 points with 300 / 39,
    // about 7.7 degrees, between neighbours.
    for (const Vec2 angle : Line({}, {degrees, 0}, count)) stroke.push_back(OnCircle(angle.x) * radius);
    return stroke;
}

/// A canvas for a pad of 1000 by 500 units, and a finger to draw on it.
class DrawingTest : public EngineTest {
protected:
    // In canvas units from the bottom left corner, so the pad covers x from 40 to 1040 and y from
    // 50 to 550.
    static constexpr Vec2 kPadCenter{540, 300};
    static constexpr float kRailRadius = 0.1f;

    explicit DrawingTest(const EngineSettings& settings = {}) : EngineTest(settings) {}

    Brendix::Draw::UIPathDrawer& AddPad() {
        return AddPanel().Add<Brendix::Draw::UIPathDrawer>([this](auto& pad) {
            pad.canvas = canvas;
            pad.uiLineRenderer = AddLine();
        });
    }

    UIMultiPathDrawer& AddMultiPad() {
        return AddPanel().Add<UIMultiPathDrawer>([this](auto& pad) {
            pad.canvas = canvas;
            pad.referenceUiLineRenderer = AddLine();
        });
    }

    UiLine& AddLine() {
        auto& line = AddUi<UiLine>(canvas, "Line");
        line.color = Rgb(0x203040);
        return line;
    }

    // The pad's centre is added before scaling, because both it and the point are in canvas units:
    // (0, 0) becomes (540, 300) times the scale factor.
    Vec2 OnScreen(Vec2 point) const { return (kPadCenter + point) * canvas.ScaleFactor(); }

    /// Draws within one frame, and keeps the finger down.
    void Hold(Stroke stroke) {
        for (Vec2& point : stroke) point = OnScreen(point);
        Drag(stroke);
        Step();
    }

    // Unlike Hold, this also lifts the finger, which is what makes a pad decide whether the stroke
    // counts as ended.
    void Draw(Stroke stroke) {
        for (Vec2& point : stroke) point = OnScreen(point);
        DrawStroke(stroke);
        Step();
    }

    static Camera& AddCamera(Vec3 position, Vec3 target) {
        auto& camera = Spawn<Camera>();
        camera.Object().SetPose(position, LookRotation(target - position));
        return camera;
    }

    static Template<MeshOperations::ExtrudedMesh> TubeTemplate() {
        return {"Tube", [](SceneObject& root) -> MeshOperations::ExtrudedMesh& {
                    // The mesh has to be added first, as the tube's target below is the mesh
                    // filter found on the same object.
                    AddMesh(root, MakeDisc(kRailRadius, 8), Material::Lit(Rgb(0xff7a2e)));
                    auto& tube = root.Add<MeshOperations::ExtrudedMesh>();
                    tube.targetMeshFilter = root.Get<MeshFilter>();
                    return tube;
                }};
    }

    static const Mesh& MeshOn(const SceneObject& object) { return *object.Get<MeshFilter>().SharedMesh(); }

    // Part of the base class, so it exists before the members of a derived fixture, which can
    // therefore call AddPad or AddMultiPad in their initialisers.
    Canvas& canvas = Spawn<Canvas>();

private:
    SceneObject& AddPanel() {
        return AddUi<Image>(canvas, "Pad", UiLayout::At(Anchor::kBottomLeft, kPadCenter, {1000, 500}))
            .Object();
    }
};
