/*
 * Shows the banner at the first frame and, while enabled, answers a win and a game over alike with
 * an interstitial.
 */
#include "monetization/pelmo_ads_integration.h"

#include "framework/behaviour_ext.h"
#include "sdk/publisher_sdk.h"

void PelmoAdsIntegration::ShowBanner() {
    PublisherSdk::Current().ShowBanner();
}

void PelmoAdsIntegration::ShowInterstitial() {
    PublisherSdk::Current().ShowInterstitial([] {});
}

void PelmoAdsIntegration::OnEnable() {
    ListenWhileEnabled(gameStateEvents->OnWin, &PelmoAdsIntegration::OnGameFinished);
    ListenWhileEnabled(gameStateEvents->OnGameOver, &PelmoAdsIntegration::OnGameFinished);
}

void PelmoAdsIntegration::OnGameFinished() {
    // The switches are read when the level ends, so a change made during play counts, but an ad
    // already scheduled still comes.
    if (!showInterstitialOnGameFinish) return;
    if (hasInterstitialDelay) {
        BehaviourExt::InvokeAfter(*this, interstitialDelay, [this] { ShowInterstitial(); });
    } else {
        ShowInterstitial();
    }
}
