#pragma once

#include "sdk/channel_config.h"
#include "sdk/channel_sdk.h"
#include "sdk/placeholder_canvas.h"

/// The channel's stand-in. A position's name tells its kind: "banner" is the banner, one that ends in
/// "_mfzs" a rewarded video, and any other an interstitial, unless it is opened as a native ad.
class DesktopChannel final : public ChannelSdk {
public:
    DesktopChannel(ChannelConfig config, PlaceholderCanvas& canvas)
        : config(std::move(config)), canvas(canvas) {}

    std::string ChannelId() const override { return config.channelId; }
    std::string ProjectId() const override { return config.projectId; }
    std::string ConfigValue(const std::string& key) const override;

    bool IsAdReady(const std::string& position) const override { return config.IsReady(position); }
    bool MayOpenAd(const std::string& position, int level) const override;
    void OpenAd(const std::string& position, AdCompletion completion) override;
    void OpenNativeAd(UiRect& area, const std::string& position) override;
    void OpenNativeAdWhenReady(UiRect& area, const std::string& position) override;
    void CloseAd(const std::string& position) override;

    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level, const std::string& score) override;
    void FailLevel(const std::string& level, const std::string& score) override;
    void SendEvent(const std::string& name, const Attributes& attributes) override;

    bool HasExitDialog() const override { return config.hasExitDialog; }
    void OpenExitDialog() override;
    void OpenMoreGames() override;
    void OpenPrivacyPolicy() override;
    void OpenUserAgreement() override;

    void Vibrate() override;
    void ExitApplication() override;

private:
    ChannelConfig config;
    Ref<PlaceholderCanvas> canvas;
};
