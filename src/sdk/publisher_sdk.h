#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// The publisher's ads, analytics and A/B tests.
class PublisherSdk {
public:
    using Callback = std::function<void()>;
    using RewardedCompletion = std::function<void(bool completed, bool isDouble)>;

    /// Makes `sdk` the publisher for the rest of the run.
    static void Install(std::unique_ptr<PublisherSdk> sdk);
    /// Throws if none is installed.
    static PublisherSdk& Current();

    virtual ~PublisherSdk() = default;

    virtual void ShowBanner() = 0;
    virtual void ShowInterstitial(Callback onCompleted) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    /// `completion` is not called if no video could be opened.
    virtual void ShowRewardedVideo(RewardedCompletion completion, const std::string& position) = 0;
    virtual void ShowCrossPromo() = 0;
    virtual void HideCrossPromo() = 0;

    virtual void GameStarted(const std::string& level) = 0;
    virtual void GameFinished(bool completed, float score, const std::string& level) = 0;
    /// The player's A/B cohort, if they are in one.
    virtual std::optional<std::string> Cohort() const = 0;

    virtual void ShowPrivacySettings(Callback onClosed) = 0;
};
