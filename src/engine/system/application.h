#pragma once

#include "engine/core/service.h"

/// How much of a frame loading may take: each value is the most loads that finish in one.
enum class LoadingPriority { Low = 16, BelowNormal = 64, Normal = 256, High = 4096 };

enum class RuntimePlatform { Android, Other };

/// What the game knows about the process it runs in, and what it asks of it.
class Application {
public:
#ifdef NDEBUG
    static constexpr bool kIsDebugBuild = false;
#else
    static constexpr bool kIsDebugBuild = true;
#endif
#ifdef __ANDROID__
    static constexpr RuntimePlatform kBuildPlatform = RuntimePlatform::Android;
#else
    static constexpr RuntimePlatform kBuildPlatform = RuntimePlatform::Other;
#endif

    static bool IsDevelopment() {
        return development;
    }
    static void SetDevelopment(bool value) {
        development = value;
    }

    static RuntimePlatform Platform() {
        return platform;
    }
    static void SetPlatform(RuntimePlatform value) {
        platform = value;
    }

    /// The most frames a second that the window's loop draws; 0 leaves it to the display.
    static int TargetFrameRate() {
        return targetFrameRate;
    }
    static void SetTargetFrameRate(int framesPerSecond) {
        targetFrameRate = framesPerSecond;
    }

    static LoadingPriority BackgroundLoadingPriority() {
        return loadingPriority;
    }
    static void SetBackgroundLoadingPriority(LoadingPriority priority) {
        loadingPriority = priority;
    }

    /// Asks the loop to end after this frame, as closing the window does.
    static void Quit() {
        quitRequested = true;
    }
    static bool IsQuitRequested() {
        return quitRequested;
    }

private:
    static inline PerRun<bool> development{false};
    static inline PerRun<RuntimePlatform> platform{kBuildPlatform};
    static inline PerRun<int> targetFrameRate{60};
    static inline PerRun<LoadingPriority> loadingPriority{LoadingPriority::Normal};
    static inline PerRun<bool> quitRequested{false};
};
