#pragma once

#include "framework/singleton.h"

namespace BrendixCore::Utils {

/// Changes the pace of the game, keeping the number of physics steps per real second the same.
class TimeManager : public Singleton<TimeManager> {
public:
    float defaultTimeScale = 1;
    float defaultFixedTimeStep = 0.02f;  ///< Seconds, at a time scale of 1.
    float slowMotionTimeScale = 0.1f;
    float fastMotionTimeScale = 1.75f;
    bool updateFixedDeltaTime = true;

    /// A scale of 0 leaves the physics step as it was.
    void SetTimeScale(float timeScale) const;
    void DoSlowMotion() const { SetTimeScale(slowMotionTimeScale); }
    void DoFastMotion() const { SetTimeScale(fastMotionTimeScale); }
    void ResetTimeScale() const { SetTimeScale(defaultTimeScale); }
};

}  // namespace BrendixCore::Utils

/// Puts the game back to its normal pace at its first frame.
class TimeMotionHandler : public Component {
protected:
    void OnFirstFrame() override;

private:
    Ref<BrendixCore::Utils::TimeManager> _timeManager;
};
