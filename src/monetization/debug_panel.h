#pragma once

/// In a test build, makes the panel that edits `DebugOptions`; in any other, nothing. Call it once in a run,
/// after the channel SDK has been installed.
void InstallDebugPanel();
