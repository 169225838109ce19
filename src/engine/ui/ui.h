#pragma once

/// The canvas's share of a run. Called by the engine.
namespace Ui {

/// Has the canvases painted on every picture.
void Start();
/// Throws if a font is missing. A run that draws calls it at once, so as to fail then and not on every frame.
void OpenFonts();

/// Follows a change of the screen's size and delivers this frame's pointer events.
void HandleInput();

}  // namespace Ui
