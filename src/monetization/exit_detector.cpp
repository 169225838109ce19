/*
 * Polls the keys each frame and prefers the channel's own exit dialog to the game's.
 */
#include "monetization/exit_detector.h"

#include "engine/input/input.h"
#include "engine/system/preferences.h"
#include "monetization/zarn_ads_manager.h"
#include "sdk/channel_sdk.h"

void ExitDetector::OnFrame() {
    if (Input::KeyPressed(Key::Back)) {
        // On this channel the back key is left unanswered here.
        if (ZarnAdsManager::IsOpposdChannel()) return;
        OfferExit();
    }
    if (Input::KeyPressed(Key::M)) ZarnAdsManager::isInternetReady = !ZarnAdsManager::isInternetReady;
}

void ExitDetector::OfferExit() {
    // Saved before a dialog opens, so preferences are already written if the player leaves.
    Preferences::Save();
    ChannelSdk& channel = ChannelSdk::Current();
    if (channel.HasExitDialog()) {
        channel.OpenExitDialog();
    } else if (exitPopup) {
        exitPopup->Object().SetActive(true);
        exitPopup->Show();
    }
}
