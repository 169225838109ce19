#pragma once

#include <functional>
#include <string>

#include "sdk/channel_config.h"
#include "sdk/publisher_sdk.h"

/// Canvas units at the very bottom of the screen that the game leaves free for banners.
inline constexpr float kBannerHeight = 110;

/// Plays a rewarded video for the publisher, which has none of its own.
using RewardedVideoPlayer =
    std::function<void(const std::string& position, PublisherSdk::RewardedCompletion)>;

/// Installs stand-ins for both SDKs, once in a run. They draw placeholders for the ads that `config` lists
/// and for every page, write requests and statistics to the log, and send nothing anywhere.
void InstallDesktopSdks(const ChannelConfig& config, RewardedVideoPlayer playRewardedVideo);
