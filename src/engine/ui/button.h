#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

/// Clicks when a pointer goes down and up on the graphics of its object or of those below it. They are drawn
/// smaller and darker while it is pressed, and faded while it is not interactable.
class Button final : public Component, public PointerListener {
public:
    bool interactable = true;
    float pressedScale = 0.94f;
    Event<> OnClick;

    /// Whether the button itself and every group above it allow clicks.
    bool IsInteractable() const;
    bool IsPressed() const { return pointerId && pointerInside; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnDisable() override { pointerId.reset(); }

private:
    std::optional<int> pointerId;
    bool pointerInside = false;
};
