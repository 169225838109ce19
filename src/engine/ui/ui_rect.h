#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/bounds.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_layout.h"

/// A rectangle anchored in the one on the parent object. It keeps its object's origin on its pivot, so
/// moving the object moves the rectangle, and the object's rotation and scale act about the pivot.
class UiRect : public Component {
public:
    UiLayout Layout() const;
    void SetLayout(const UiLayout& value);

    Vec2 AnchoredPosition() const { return Layout().position; }
    void SetAnchoredPosition(Vec2 position);

    /// In canvas units, before the object's own scale.
    virtual Vec2 Size() const;
    void SetSize(Vec2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// From the lower-left anchor to the lower-left corner.
    Vec2 OffsetMin() const;
    /// Keeps the rectangle where its layout puts it, at every size of the parent, but with both anchors on
    /// the parent's lower-left corner, so that `OffsetMin` is the corner's place in the parent.
    void AnchorAtLowerLeft();
    /// In the object's own space.
    Rect LocalRect() const;
    /// The upright box around the rectangle, in screen pixels.
    Rect ScreenRect() const;

protected:
    bool IsCreatedEarly() const override { return true; }
    void OnCreate() override;
    void OnPlacementChanged(const SceneObject& source, Change change) override;

    /// Moves this object, and those of the rectangles below it, to where their layouts put them.
    void Arrange();
    virtual void PlaceObject();

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    bool WasMoved() const;

    UiLayout layout;
    std::optional<UiLayout> keptFromLowerLeft;  ///< The layout that `AnchorAtLowerLeft` follows.
    Vec2 placedAnchor;    ///< The anchor point when the object was last placed, in the parent's space.
    Vec2 placedPosition;  ///< The local position that it was given then.
};

/// A new last child of `parent` with a rectangle and a `T`. Later children are drawn over earlier ones.
///
///     AddUi<Label>(card, "Title", UiLayout::At(Anchor::kTop, {0, -90}, {600, 120})).text = "关卡 1";
template <std::derived_from<Component> T = UiRect>
T& AddUi(SceneObject& parent, std::string name, const UiLayout& layout = UiLayout::Fill()) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.Add<UiRect>().SetLayout(layout);
    return child.GetOrAdd<T>();
}

template <std::derived_from<Component> T = UiRect>
T& AddUi(const Component& parent, std::string name, const UiLayout& layout = UiLayout::Fill()) {
    return AddUi<T>(parent.Object(), std::move(name), layout);
}
