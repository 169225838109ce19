#pragma once

#include <string>

#include "engine/core/service.h"
#include "engine/scene/scene_object.h"
#include "framework/game_state_events.h"
#include "framework/level_system.h"

namespace Brendix::UI {

/// Answers the first result of a level with its panel, statistics and ads, and does what the panels'
/// buttons ask.
class GameMenu : public Component {
public:
    /// Whether the rival was frozen since the last result.
    static inline PerRun<bool> useFreezeEnemy{false};

    Ref<BrendixCore::LevelSystem> levelSystem;
    Ref<BrendixCore::Core::GameStateEvents> gameStateEvents;
    Ref<SceneObject> winPanel;  ///< Both panels start inactive.
    Ref<SceneObject> gameOverPanel;
    Ref<SceneObject> winRVBtn;  ///< Each is shown only if its rewarded video is ready at the result.
    Ref<SceneObject> failRVBtn;

    float winPanelOpenDelay = 2.5f;     ///< Real seconds.
    float winPanelOpenDuration = 0.7f;  ///< Seconds of the scale-in.
    float failPanelOpenDelay = 0.5f;
    float failPanelOpenDuration = 0.7f;
    bool useUnscaledDeltaTime = false;  ///< Whether the scale-in ignores the time scale.

    void OnGameWin();
    void OnGameOver();

    void LoadNextLevel() { levelSystem->LoadNextLevel(false); }
    void RestartLevel() { levelSystem->RestartLevel(); }
    void ShowInterstitial(const std::string& place);
    void HideOriginAds();
    void OnFreezeEnemy() { useFreezeEnemy = true; }

private:
    struct Result;

    void OnEnable() override;

    void HandleResult(const Result& result);
    void ReportResult(bool passed);
    Routine OpenPanelDelayed(Ref<SceneObject> panel, float delay, float duration);
    void OpenPanel(SceneObject& panel, float duration);
    void AnimatePanel(SceneObject& panel, float duration) const;

    Ref<SceneObject> _activePanel;
    bool _gameFinished = false;
};

}  // namespace Brendix::UI
