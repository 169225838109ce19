/*
 * Declares a publisher SDK that works from three things given at construction: the config that
 * says what appears, the canvas that draws it and the function that plays rewarded videos. It
 * keeps no state beyond these.
 */
#pragma once

#include "sdk/desktop_sdks.h"
#include "sdk/placeholder_canvas.h"

/// The publisher's stand-in. Its banner and cross-promotion are the positions "publisher_banner" and
/// "cross_promo"; it has no interstitials.
class DesktopPublisher final : public PublisherSdk {
public:
    DesktopPublisher(ChannelConfig config, PlaceholderCanvas& canvas, RewardedVideoPlayer playRewardedVideo)
        : config(std::move(config)), canvas(canvas), playRewardedVideo(std::move(playRewardedVideo)) {}

    void ShowBanner() override;
    void ShowInterstitial(Callback onCompleted) override;
    // Promises no more than that a request will be passed on; whether a given position has a video
    // is for the player to find out.
    bool IsRewardedVideoAvailable() const override { return true; }
    void ShowRewardedVideo(RewardedCompletion completion, const std::string& position) override;
    void ShowCrossPromo() override;
    void HideCrossPromo() override;

    void GameStarted(const std::string& level) override;
    void GameFinished(bool completed, float score, const std::string& level) override;
    std::optional<std::string> Cohort() const override { return config.cohort; }

    void ShowPrivacySettings(Callback onClosed) override;

private:
    // Its own copy, so later changes to the caller's config do not reach it.
    ChannelConfig config;
    Ref<PlaceholderCanvas> canvas;
    RewardedVideoPlayer playRewardedVideo;
};
