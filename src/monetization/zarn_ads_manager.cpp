/*
 * Routes the game's ad requests and statistics to the channel's SDK. With ads off, by the debug
 * option or on a channel without ads, interstitials and rewarded videos are answered as successes
 * without opening anything. Otherwise the SDK's answer reaches the caller through a callback.
 * Opening the native ad, and opening or closing the mini-video slot, goes through references held
 * by the one instance, so `OnCreate` must have run first.
 */
#include "monetization/zarn_ads_manager.h"

#include "engine/system/application.h"
#include "framework/debug_options.h"
#include "framework/level_save_manager.h"
#include "sdk/channel_sdk.h"

namespace {

constexpr const char* kBanner = "banner";

ChannelSdk& Channel() {
    return ChannelSdk::Current();
}

// The whole id must match, so `opposd` is not `oppo`. Where two ids count as one channel, as
// `vivo` and `vivosd` do, the caller asks for both.
bool IsChannel(std::string_view id) {
    return Channel().ChannelId() == id;
}

bool IsChannelWithoutAds() {
    return ZarnAdsManager::IsSucaiChannel() || ZarnAdsManager::IsCommonChannel();
}

bool AreAdsOff() {
    return DebugOptions::NoAds_ || IsChannelWithoutAds();
}

const char* InWords(bool flag) {
    return flag ? "True" : "False";
}

const char* AsDigit(bool flag) {
    return flag ? "1" : "0";
}

bool LogReadiness(const std::string& place, bool ready) {
    Log::Info("广告是否准备好：{},{}", place, InWords(ready));
    return ready;
}

}  // namespace

bool ZarnAdsManager::showInterstitial(const std::string& place, std::function<void(bool)> onCloseCallback) {
    // The callback is optional here, so this wrapper spares each path below a test for null.
    const auto report = [callback = std::move(onCloseCallback)](bool success) {
        if (callback) callback(success);
    };
    if (AreAdsOff()) {
        // The caller goes on as after a shown ad, while the returned false still tells that none
        // was asked for.
        report(true);
        return false;
    }
    // The channel decides by place and level; a refusal is reported at once, before this method
    // returns.
    if (!Channel().MayOpenAd(place, BrendixCore::LevelSaveManager::GetLevelNumber(1))) {
        report(false);
        return false;
    }
    Channel().OpenAd(place,
                     [report](AdResult result, const AdInfo&) { report(result == AdResult::Success); });
    return true;
}

void ZarnAdsManager::showRewarded(const std::string& place, std::function<void(bool, bool)> onCloseCallback) {
    // Checked first, so that a missing callback is noticed even with ads off or no video ready.
    Require(onCloseCallback, "the rewarded video \"{}\" needs a callback", place);
    if (AreAdsOff()) {
        onCloseCallback(true, false);
        return;
    }
    // This has to come before the clock is stopped, since on this path no callback follows to
    // start it again.
    if (!isRewardedAvailable(place)) {
        Log::Info("准备打开视频 视频没有准备好{}", place);
        return;
    }

    Log::Info("准备打开视频{}", place);
    // Game time stands still until the channel answers. The answer sets the scale to 1, not to an
    // earlier value, and does so before the caller's callback runs.
    Time::SetScale(0);
    Channel().OpenAd(place, [callback = std::move(onCloseCallback)](AdResult result, const AdInfo& info) {
        const bool success = result == AdResult::Success;
        Time::SetScale(1);
        Log::Info("打开视频{},二次广告：{}", success ? "成功" : "失败", InWords(info.replay));
        callback(success, info.replay);
    });
}

bool ZarnAdsManager::isRewardedAvailable(const std::string& place) {
    // The debug option wins over the rest, then comes the development flag. The channel's own
    // readiness is asked last, and not at all on a channel without ads.
    if (DebugOptions::NoAds_) return true;
    if (Application::IsDevelopment()) return LogReadiness(place, isInternetReady);
    return IsChannelWithoutAds() || LogReadiness(place, Channel().IsAdReady(place));
}

bool ZarnAdsManager::isRewardedAvailableImmediately_event(const std::string& place) {
    if (Application::IsDevelopment()) return LogReadiness(place, isInternetReady);
    if (AreAdsOff()) return true;
    if (!LogReadiness(place, Channel().IsAdReady(place))) return false;
    // Only a yes from the channel's own readiness is reported; the yes given in development or
    // with ads off has returned earlier.
    OnShowRewardedVideoBtn(place);
    return true;
}

void ZarnAdsManager::showBanner() {
    // Only the debug option holds the banner back; on a channel without ads the request still goes
    // to the SDK.
    if (!DebugOptions::NoAds_) Channel().OpenAd(kBanner, {});
}

void ZarnAdsManager::hideBanner() {
    Channel().CloseAd(kBanner);
}

void ZarnAdsManager::showOriginAds(bool /*forceToShow*/) {
    originAds->ShowAds();
}

void ZarnAdsManager::hideOriginAds() {
    OriginAdsRect::HideAds();
}

void ZarnAdsManager::showZarnPushItem() {
    zarnPushItem->Show();
}

void ZarnAdsManager::hideZarnPushItem() {
    zarnPushItem->Close();
}

void ZarnAdsManager::OnLevelStart(int level) {
    Log::Info("--OnLevelStart level:{}", level);
    Channel().StartLevel(std::to_string(level));
}

void ZarnAdsManager::OnLevelWin(int level) {
    Log::Info("--OnLevelWin level:{}", level);
    Channel().FinishLevel(std::to_string(level), "0");
}

void ZarnAdsManager::OnLevelFail(int level) {
    Log::Info("--OnLevelFail level:{}", level);
    Channel().FailLevel(std::to_string(level), "0");
}

// The flags are words in the log but digits in the event: level 12, frozen and not passed, sends
// levelID 12, freeze 1 and pass 0.
void ZarnAdsManager::OnSelf_inGame(int level, bool freeze, bool pass) {
    Log::Info("--OnSelf_inGame level:{},freeze {},pass {}", level, InWords(freeze), InWords(pass));
    Channel().SendEvent(
        "self_ingame",
        {{"levelID", std::to_string(level)}, {"freeze", AsDigit(freeze)}, {"pass", AsDigit(pass)}});
}

void ZarnAdsManager::OnLoading() {
    Log::Info("--OnLoading ");
    Channel().SendEvent("app_loading_show", {});
}

void ZarnAdsManager::OnHome() {
    Log::Info("--OnHome ");
    Channel().SendEvent("app_home_show", {});
}

void ZarnAdsManager::OnShowRewardedVideoBtn(const std::string& tag) {
    Channel().SendEvent("ad_video_ready", {{"ad_pos", tag}});
}

bool ZarnAdsManager::IsSucaiChannel() {
    return IsChannel("sucai");
}

bool ZarnAdsManager::IsCommonChannel() {
    return IsChannel("common");
}

bool ZarnAdsManager::IsOppoChannel() {
    return IsChannel("oppo");
}

bool ZarnAdsManager::IsOpposdChannel() {
    return IsChannel("opposd");
}

bool ZarnAdsManager::IsVivoChannel() {
    return IsChannel("vivo") || IsChannel("vivosd") || Application::IsDevelopment();
}

bool ZarnAdsManager::Is4399Channel() {
    return IsChannel("ad4399");
}

bool ZarnAdsManager::IsHuaweiChannel() {
    return IsChannel("huawei");
}

bool ZarnAdsManager::IsMeizuChannel() {
    return IsChannel("meizu");
}

bool ZarnAdsManager::IsXiaoMiChannel() {
    return IsChannel("xiaomily") || IsChannel("xiaomi");
}

bool ZarnAdsManager::IsTest() {
    // In development the project id is not asked for; elsewhere one of the listed projects or the
    // sucai channel is enough.
    if (Application::IsDevelopment()) return true;
    const std::string project = Channel().ProjectId();
    return project == "333351" || project == "333313" || project == "333349" || IsSucaiChannel();
}

void ZarnAdsManager::OnCreate() {
    // A later manager removes its own object and must return here, or it would take the place of
    // the first in `instance`.
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
}
