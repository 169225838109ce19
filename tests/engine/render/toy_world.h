#pragma once

/// Builds a stretch of track with a bit of everything that the renderer draws, and a camera that sees it.
void BuildToyWorld();
