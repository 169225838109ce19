#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "engine/ui/ui_rect.h"

/// An on-screen stick whose reach is the rectangle of its object, which needs a graphic to be pressed.
class Joystick final : public Component, public PointerListener {
public:
    Ref<UiRect> handle;  ///< Optional: a centred child that follows the pointer.
    float deadZone = 0;  ///< Deflections up to this share of the reach read as none.
    bool snapX = false;  ///< Reads -1, 0 or 1, by the nearest of eight directions.
    bool snapY = false;

    /// From -1 to 1.
    float Horizontal() const;
    float Vertical() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override { LetGo(); }

private:
    void LetGo();
    void Deflect(Vec2 value);

    std::optional<int> pointerId;
    Vec2 deflection;
};
