#pragma once

#include "engine/core/asset.h"
#include "engine/core/event.h"

/// Switches for testers. The game reads the static values; the debug panel edits them through an instance.
class DebugOptions : public Asset {
public:
    static constexpr int kTestTrackCount = 37;

    static inline PerRun<int> Level_{0};  ///< The test track, from 1.
    static inline PerRun<bool> UseTestLevel_{false};
    static inline PerRun<bool> NoAds_{false};

    /// Raised by `SetLevel`; to be bound to loading the current level again.
    Event<> OnReloadRequested;

    /// Whether the device's clock stands in for the network's. It is saved.
    static bool UseLocalTime();
    static void SetUseLocalTime(bool value);

    /// Reads the player's level number, but writes the test track.
    int Level() const;
    void SetLevel(int testTrack) { Level_ = testTrack; }
    bool UseTestLevel() const { return UseTestLevel_; }
    void SetUseTestLevel(bool value) { UseTestLevel_ = value; }
    bool NoAds() const { return NoAds_; }
    void SetNoAds(bool value) { NoAds_ = value; }

    /// The panel's button: reloads the level if a test track is chosen and switched on.
    void SetLevel() const;
};
