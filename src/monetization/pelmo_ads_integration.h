#pragma once

#include "engine/scene/component.h"
#include "framework/game_state_events.h"

/// Opens the publisher's banner at the start, and asks for its interstitial when a level ends.
class PelmoAdsIntegration : public Component {
public:
    Ref<BrendixCore::Core::GameStateEvents> gameStateEvents;
    bool showInterstitialOnGameFinish = true;
    bool hasInterstitialDelay = false;
    float interstitialDelay = 1.5f;  ///< Game seconds.

    void ShowBanner();
    void ShowInterstitial();
    void ToggleHasInterstitialDelay(bool active) { hasInterstitialDelay = active; }
    void ToggleShowInterstitialOnGameFinish(bool active) { showInterstitialOnGameFinish = active; }

private:
    void OnEnable() override;
    void OnFirstFrame() override { ShowBanner(); }

    void OnGameFinished();
};
