/*
 * Serves the publisher's calls by drawing on the canvas, writing to the log or passing the request
 * on. `config` decides whether the banner and the cross-promotion appear; both are drawn as
 * banners under fixed position names.
 */
#include "sdk/desktop_publisher.h"

#include "engine/ui/icons.h"

namespace {

constexpr const char* kBanner = "publisher_banner";
constexpr const char* kCrossPromo = "cross_promo";

}  // namespace

void DesktopPublisher::ShowBanner() {
    Log::Info("publisher: show banner");
    if (config.Shows(kBanner)) canvas->ShowBanner(kBanner);
}

void DesktopPublisher::ShowInterstitial(Callback onCompleted) {
    Log::Info("publisher: show interstitial");
    // With nothing to show, the interstitial completes within the call, so a caller that waits for
    // the callback can go on.
    if (onCompleted) onCompleted();
}

void DesktopPublisher::ShowRewardedVideo(RewardedCompletion completion, const std::string& position) {
    // The completion now belongs to the player, which has to report the outcome; nothing here
    // calls it.
    playRewardedVideo(position, std::move(completion));
}

void DesktopPublisher::ShowCrossPromo() {
    if (config.Shows(kCrossPromo)) canvas->ShowBanner(kCrossPromo);
}

void DesktopPublisher::HideCrossPromo() {
    canvas->Remove(kCrossPromo);
}

void DesktopPublisher::GameStarted(const std::string& level) {
    Log::Info("publisher: game started level={}", level);
}

void DesktopPublisher::GameFinished(bool completed, float score, const std::string& level) {
    Log::Info("publisher: game finished level={} completed={} score={}", level, completed, score);
}

void DesktopPublisher::ShowPrivacySettings(Callback onClosed) {
    canvas->ShowPage({.icon = Icon::kPrivacy, .title = "隐私设置 Privacy settings"},
                     [onClosed = std::move(onClosed)](bool /*accepted*/) {
                         // Runs whichever way the page was closed.
                         if (onClosed) onClosed();
                     });
}
