#pragma once

#include "engine/core/math.h"

enum class PointerPhase { Press, Move, Release };

/// One thing that a finger or the mouse did.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    Vec2 position;  ///< In screen pixels, from the lower left.
    int pointerId = 0;
    /// The press that began this gesture landed on the canvas, so the world behind it should ignore it.
    bool takenByCanvas = false;
};

/// Mixed into a component that wants to hear of pointers on its object. A mouse counts only while its button
/// is held, as a finger does, so a gesture runs: enter, down, drags (with exits and enters), up, exit.
class PointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Every move of a pointer that went down on the object, wherever it is now.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// The release of a pointer that went down on the object, wherever it is now.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~PointerListener() = default;
};
