#pragma once

#include <span>

#include "engine/input/pointer.h"

enum class Key { Back, M };

/// What the player did since the last frame. The primary pointer is the one that went down while no other
/// was held.
namespace Input {

/// This frame's pointer events, in order. Every gesture is whole: one press, its moves, one release.
std::span<const PointerEvent> PointerEvents();

bool PrimaryPressed();
bool PrimaryReleased();
bool PrimaryHeld();
/// Where the primary pointer, or the mouse while nothing is held, last was, in screen pixels.
Vec2 PointerPosition();

bool KeyPressed(Key key);
/// While something covers the game, no key counts as pressed.
void SetKeysIgnored(bool ignored);

// For whatever plays the player. What is queued happens at the start of the next frame.

void QueuePress(Vec2 position, int pointerId = 0);
void QueueMove(Vec2 position, int pointerId = 0);
void QueueRelease(Vec2 position, int pointerId = 0);
/// Lets go of every pointer where it is, as when the window loses the focus.
void QueueReleaseAll();
void QueueKey(Key key);

// For the engine.

void BeginFrame();
/// Sets `takenByCanvas` on the event at `index` of `PointerEvents`.
void MarkTakenByCanvas(std::size_t index);

}  // namespace Input
