/*
 * Walks the tree of each canvas depth first and draws a parent before its children, so deeper and
 * later objects cover earlier ones. Each object works on a copy of its parent's Look, which
 * gathers tint and squeeze on the way down, so siblings do not affect each other. A canvas is
 * fitted to the screen before its scale is read.
 */
#include "engine/ui/canvas_painter.h"

#include "engine/ui/brush.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace {

constexpr Color kPressedTint = kWhite.Shaded(0.9f);
constexpr Color kDisabledTint = kWhite.WithAlpha(0.5f);

/// What the groups and buttons above an object do to its look.
struct Look {
    Color tint = kWhite;
    Mat4 squeeze;  ///< In screen space. A pressed button only looks smaller: its object is left to tweens.
};

Look LookOf(const SceneObject& object, Look look) {
    if (const Ref<CanvasGroup> group = object.Find<CanvasGroup>()) look.tint.a *= group->alpha;
    const Ref<Button> button = object.Find<Button>();
    if (!button) return look;

    if (!button->interactable) {
        look.tint = look.tint * kDisabledTint;
    } else if (button->IsPressed()) {
        const Ref<UiRect> rect = object.Find<UiRect>();
        const Vec3 center = rect ? Vec3(rect->ScreenRect().Center(), 0) : object.Position();
        // Scales about the centre: at 0.94 a centre at x = 500 is moved by 500 * 0.06 = 30, and
        // 500 * 0.94 + 30 is 500 again.
        look.squeeze *= ComposeMatrix(center * (1 - button->pressedScale), {}, Vec3(button->pressedScale));
        look.tint = look.tint * kPressedTint;
    }
    return look;
}

void PaintTree(SceneObject& object, const Look& inherited, float canvasScale, OverlayPainter& painter) {
    if (!object.IsActive()) return;
    const Look look = LookOf(object, inherited);
    const Mat4 toScreen = look.squeeze * object.LocalToWorld();
    // The determinant is the area in pixels of one square unit. Setting it against the squared
    // canvas scale makes the limit independent of the screen's resolution.
    const bool collapsed =
        std::abs(glm::determinant(glm::mat2(toScreen))) < 1e-6f * canvasScale * canvasScale;
    if (look.tint.a <= 0 || collapsed) return;

    if (const Ref<Graphic> graphic = object.Find<Graphic>(); graphic && graphic->Enabled()) {
        Guarded(*graphic, [&] {
            const Rect area = graphic->Rectangle().LocalRect();
            Brush brush(painter, toScreen, area, look.tint, canvasScale);
            graphic->Draw(brush, area);
        });
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        PaintTree(object.Child(i), look, canvasScale, painter);
}

}  // namespace

void PaintCanvases(OverlayPainter& painter) {
    for (const Ref<Canvas>& canvas : Canvas::InDrawingOrder()) {
        canvas->FitToScreen();
        PaintTree(canvas->Object(), {}, canvas->ScaleFactor(), painter);
    }
}
