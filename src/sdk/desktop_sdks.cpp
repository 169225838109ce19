#include "sdk/desktop_sdks.h"

#include "sdk/desktop_channel.h"
#include "sdk/desktop_publisher.h"

void InstallDesktopSdks(const ChannelConfig& config, RewardedVideoPlayer playRewardedVideo) {
    PlaceholderCanvas& canvas = PlaceholderCanvas::Create();
    ChannelSdk::Install(std::make_unique<DesktopChannel>(config, canvas));
    PublisherSdk::Install(std::make_unique<DesktopPublisher>(config, canvas, std::move(playRewardedVideo)));
}
