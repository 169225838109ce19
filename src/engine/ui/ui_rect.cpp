/*
 * Computes rectangles from anchors and keeps each object's origin on its rectangle's pivot. A move
 * of the object is noticed by comparing its position with `placedPosition`, and `Layout` turns it
 * into a new anchored position. Changes end in `Arrange`, which places the object and then the
 * rectangles below it, parents first because children measure themselves against them.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"

UiLayout UiRect::Layout() const {
    UiLayout current = layout;
    // With the anchor point at (100, 0), an object found at (130, 20) has the position (30, 20).
    if (WasMoved()) current.position = Vec2(Object().LocalPosition()) - placedAnchor;
    return current;
}

void UiRect::SetLayout(const UiLayout& value) {
    keptFromLowerLeft.reset();
    layout = value;
    // Makes the object count as unmoved; otherwise `PlaceObject` would replace the given position
    // with one read from the object.
    placedPosition = Vec2(Object().LocalPosition());
    Arrange();
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    UiLayout moved = layout;
    moved.position = position;
    SetLayout(moved);
}

Vec2 UiRect::Size() const {
    if (layout.anchorMin == layout.anchorMax) return layout.size;
    return ParentRect().size * (layout.anchorMax - layout.anchorMin) + layout.size;
}

void UiRect::SetSize(Vec2 size) {
    keptFromLowerLeft.reset();
    // The inverse of `Size`: stretched across a parent 400 wide, a width of 300 is stored as -100.
    layout.size = size - ParentRect().size * (layout.anchorMax - layout.anchorMin);
    Arrange();
}

Vec2 UiRect::OffsetMin() const {
    return AnchoredPosition() - layout.size * layout.pivot;
}

void UiRect::AnchorAtLowerLeft() {
    keptFromLowerLeft = Layout();
    Arrange();
}

Rect UiRect::LocalRect() const {
    const Vec2 size = Size();
    return {-size * layout.pivot, size};
}

Rect UiRect::ScreenRect() const {
    if (const Ref<Canvas> canvas = Object().FindInParents<Canvas>()) canvas->FitToScreen();
    const Rect local = LocalRect();
    // Margins wider than the parent make a size negative; the box then shrinks to nothing instead
    // of turning inside out.
    const Bounds box = Bounds{Vec3(local.min, 0), Vec3(glm::max(local.min, local.Max()), 0)}.Transformed(
        Object().LocalToWorld());
    return {Vec2(box.min), Vec2(box.Size())};
}

void UiRect::OnCreate() {
    WatchPlacement();
    OnPlacementChanged(Object(), Change::Parent);
}

void UiRect::OnPlacementChanged(const SceneObject& source, Change change) {
    if (change != Change::Parent || &source != &Object()) return;
    // An object that was put somewhere stays there. Any other keeps its layout in the new parent.
    placedAnchor = AnchorPoint();
    Arrange();
}

void UiRect::Arrange() {
    PlaceObject();
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        if (const Ref<UiRect> child = Object().Child(i).Find<UiRect>()) child->Arrange();
    }
}

void UiRect::PlaceObject() {
    layout = Layout();
    // While a kept layout is set, it also overrides moves of the object.
    if (keptFromLowerLeft) {
        const UiLayout& kept = *keptFromLowerLeft;
        const Rect parent = ParentRect();
        const Vec2 pivotPlace =
            parent.size * glm::mix(kept.anchorMin, kept.anchorMax, kept.pivot) + kept.position;
        layout = {Anchor::kBottomLeft, Anchor::kBottomLeft, kept.pivot, pivotPlace,
                  parent.size * (kept.anchorMax - kept.anchorMin) + kept.size};
    }
    placedAnchor = AnchorPoint();
    placedPosition = placedAnchor + layout.position;
    if (WasMoved()) Object().SetLocalPosition({placedPosition, Object().LocalPosition().z});
}

Rect UiRect::ParentRect() const {
    const Ref<SceneObject> parent = Object().Parent();
    const Ref<UiRect> rect = parent ? parent->Find<UiRect>() : nullptr;
    // Without a rectangle above, anchors fall on the parent's origin.
    return rect ? rect->LocalRect() : Rect{};
}

Vec2 UiRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.size * glm::mix(layout.anchorMin, layout.anchorMax, layout.pivot);
}

bool UiRect::WasMoved() const {
    return Vec2(Object().LocalPosition()) != placedPosition;
}
