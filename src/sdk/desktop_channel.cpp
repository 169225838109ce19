/*
 * Plays the channel on the desktop from `config`, which decides what ads are ready, how they end
 * and whether they are drawn. Ads and pages go to the canvas, while level reports and events just
 * become log lines. The result of OpenAd comes back through its completion: at once for the banner
 * or a position that is not ready, otherwise when the ad's page closes.
 */
#include "sdk/desktop_channel.h"

#include "engine/system/application.h"
#include "engine/system/haptics.h"
#include "engine/ui/icons.h"

namespace {

constexpr float kVideoSeconds = 3;

PlaceholderPage FullScreenAd(const std::string& position) {
    const std::string text = fmt::format("占位广告 Placeholder ad\n{}", position);
    if (!position.ends_with("_mfzs"))
        return {.icon = Icon::kStar, .title = "插屏广告 Interstitial", .text = text};
    return {.icon = Icon::kVideo,
            .title = "激励视频 Rewarded video",
            .text = text,
            .cancelLabel = "跳过 Skip",
            .seconds = kVideoSeconds};
}

}  // namespace

std::string DesktopChannel::ConfigValue(const std::string& key) const {
    const auto found = config.values.find(key);
    // The caller cannot tell a missing key from one whose value is empty.
    return found == config.values.end() ? "" : found->second;
}

bool DesktopChannel::MayOpenAd(const std::string& position, int level) const {
    const auto found = config.positions.find(position);
    // An unlisted position is refused at every level. With `fromLevel` 3, level 2 is refused and
    // level 3 passes. Readiness plays no part here, so it has to be asked for separately.
    return found != config.positions.end() && level >= found->second.fromLevel;
}

void DesktopChannel::OpenAd(const std::string& position, AdCompletion completion) {
    Log::Info("channel: open ad {}", position);
    // Spares the paths below a test for an empty completion. It owns the completion, so the copy
    // that `onEnded` takes still works after OpenAd has returned.
    const auto complete = [completion = std::move(completion)](AdResult result) {
        if (completion) completion(result, AdInfo{});
    };
    if (!IsAdReady(position)) {
        complete(AdResult::NotReady);
        return;
    }

    // `at` cannot throw here, because IsAdReady holds for listed positions only.
    const bool succeeds = config.positions.at(position).succeeds;
    const auto onEnded = [complete, succeeds](bool seen) {
        // Success needs both: a page that closes with false fails the ad even if `succeeds` is
        // true, and an ad seen to its end fails if `succeeds` is false.
        complete(seen && succeeds ? AdResult::Success : AdResult::Failed);
    };
    if (position == "banner") {
        if (succeeds) canvas->ShowBanner(position);
        // A banner has no end to wait for, so its result is reported right away. One that is set
        // to fail draws nothing and reports Failed.
        onEnded(true);
    } else {
        canvas->ShowPage(FullScreenAd(position), onEnded);
    }
}

void DesktopChannel::OpenNativeAd(UiRect& area, const std::string& position) {
    Log::Info("channel: open native ad {}", position);
    // A position that is unlisted, not ready or set to fail draws nothing, and the caller is not
    // told.
    if (canvas && config.Shows(position)) canvas->ShowNativeAd(position, area);
}

void DesktopChannel::OpenNativeAdWhenReady(UiRect& area, const std::string& position) {
    // Here an ad that is not ready now never will be.
    OpenNativeAd(area, position);
}

void DesktopChannel::CloseAd(const std::string& position) {
    Log::Info("channel: close ad {}", position);
    if (canvas) canvas->Remove(position);
}

void DesktopChannel::StartLevel(const std::string& level) {
    Log::Info("channel: start level {}", level);
}

void DesktopChannel::FinishLevel(const std::string& level, const std::string& score) {
    Log::Info("channel: finish level {} score={}", level, score);
}

void DesktopChannel::FailLevel(const std::string& level, const std::string& score) {
    Log::Info("channel: fail level {} score={}", level, score);
}

void DesktopChannel::SendEvent(const std::string& name, const Attributes& attributes) {
    std::string line = name;
    // An event "buy" with the attributes item=cap and price=5 is logged as "event buy item=cap
    // price=5".
    for (const auto& [key, value] : attributes) line += fmt::format(" {}={}", key, value);
    Log::Info("channel: event {}", line);
}

void DesktopChannel::OpenExitDialog() {
    const PlaceholderPage page{.icon = Icon::kExit,
                               .title = "退出游戏 Quit the game?",
                               .text = "占位页面 Placeholder for\nthe channel's own exit dialog",
                               .acceptLabel = "退出 Quit",
                               .cancelLabel = "取消 Cancel"};
    // ShowPage returns at once, so the game runs on until the player answers, and quits only if
    // the answer is true.
    canvas->ShowPage(page, [this](bool accepted) {
        if (accepted) ExitApplication();
    });
}

void DesktopChannel::OpenMoreGames() {
    canvas->ShowPage({.icon = Icon::kGames, .title = "更多游戏 More games"});
}

void DesktopChannel::OpenPrivacyPolicy() {
    canvas->ShowPage({.icon = Icon::kPrivacy, .title = "隐私政策 Privacy policy"});
}

void DesktopChannel::OpenUserAgreement() {
    canvas->ShowPage({.icon = Icon::kDocument, .title = "用户协议 User agreement"});
}

void DesktopChannel::Vibrate() {
    Haptics::Vibrate();
}

void DesktopChannel::ExitApplication() {
    Application::Quit();
}
