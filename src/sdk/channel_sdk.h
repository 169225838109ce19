#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class UiRect;

enum class AdResult { NotReady = -1, Success = 0, Failed = 1 };

/// What the channel tells about an ad that has ended.
struct AdInfo {
    bool replay = false;  ///< A second ad was played after the first.
};

/// The app channel that a build is made for: its ads, statistics, configuration and pages.
class ChannelSdk {
public:
    using AdCompletion = std::function<void(AdResult, const AdInfo&)>;
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    /// Makes `sdk` the channel for the rest of the run.
    static void Install(std::unique_ptr<ChannelSdk> sdk);
    /// Throws if none is installed.
    static ChannelSdk& Current();

    virtual ~ChannelSdk() = default;

    virtual std::string ChannelId() const = 0;
    virtual std::string ProjectId() const = 0;
    /// Empty if the channel has no value for `key`.
    virtual std::string ConfigValue(const std::string& key) const = 0;

    virtual bool IsAdReady(const std::string& position) const = 0;
    virtual bool MayOpenAd(const std::string& position, int level) const = 0;
    /// `completion`, which may be empty, is called once, on the main thread, when the ad ends or fails.
    virtual void OpenAd(const std::string& position, AdCompletion completion) = 0;
    /// Shows a native ad over the part of the screen that `area` covers.
    virtual void OpenNativeAd(UiRect& area, const std::string& position) = 0;
    /// The same, as soon as the channel has an ad for the position.
    virtual void OpenNativeAdWhenReady(UiRect& area, const std::string& position) = 0;
    /// Removes the banner or native ad of `position`.
    virtual void CloseAd(const std::string& position) = 0;

    virtual void StartLevel(const std::string& level) = 0;
    virtual void FinishLevel(const std::string& level, const std::string& score) = 0;
    virtual void FailLevel(const std::string& level, const std::string& score) = 0;
    virtual void SendEvent(const std::string& name, const Attributes& attributes) = 0;

    virtual bool HasExitDialog() const = 0;
    /// Asks the player, and ends the game if they agree.
    virtual void OpenExitDialog() = 0;
    virtual void OpenMoreGames() = 0;
    virtual void OpenPrivacyPolicy() = 0;
    virtual void OpenUserAgreement() = 0;

    virtual void Vibrate() = 0;
    virtual void ExitApplication() = 0;
};
