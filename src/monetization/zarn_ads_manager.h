#pragma once

#include <functional>
#include <string>

#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "monetization/origin_ads_rect.h"
#include "monetization/zarn_push_item.h"

/// The game's one door to the channel's ads and statistics. The first one made outlives every scene.
class ZarnAdsManager : public Component {
public:
    static constexpr const char* exit_game = "exit_game";
    static constexpr const char* level_win = "level_win";
    static constexpr const char* level_fail = "level_fail";
    static constexpr const char* activity_win = "activity_win";
    static constexpr const char* activity_fail = "activity_fail";
    static constexpr const char* pass_mfzs = "pass_mfzs";
    static constexpr const char* upgrade_dj_mfzs = "upgrade_dj_mfzs";
    static constexpr const char* double_mfzs = "double_mfzs";

    static inline Ref<ZarnAdsManager> instance;
    /// In the development environment, this decides whether rewarded videos are ready.
    static inline PerRun<bool> isInternetReady{false};

    Ref<ZarnPushItem> zarnPushItem;
    Ref<OriginAdsRect> originAds;

    /// Returns whether the channel was asked to open an ad.
    static bool showInterstitial(const std::string& place,
                                 std::function<void(bool success)> onCloseCallback = {});
    /// Stops game time while the video is open. With ads off the reward comes at once; with no video
    /// ready the callback is never called.
    static void showRewarded(const std::string& place,
                             std::function<void(bool completed, bool isDouble)> onCloseCallback);
    static bool isRewardedAvailable(const std::string& place);
    /// For a button that is shown on a yes: the channel counts each yes as one showing.
    static bool isRewardedAvailableImmediately_event(const std::string& place);

    static void showBanner();
    static void hideBanner();
    void showOriginAds(bool forceToShow);
    static void hideOriginAds();
    void showZarnPushItem();
    void hideZarnPushItem();

    static void OnLevelStart(int level);
    static void OnLevelWin(int level);
    static void OnLevelFail(int level);
    static void OnSelf_inGame(int level, bool freeze, bool pass);
    static void OnLoading();
    static void OnHome();
    static void OnShowRewardedVideoBtn(const std::string& tag);

    static bool IsSucaiChannel();
    static bool IsCommonChannel();
    static bool IsOppoChannel();
    static bool IsOpposdChannel();
    /// Also true in the development environment.
    static bool IsVivoChannel();
    static bool Is4399Channel();
    static bool IsHuaweiChannel();
    static bool IsMeizuChannel();
    static bool IsXiaoMiChannel();
    /// Whether this build is meant for testers.
    static bool IsTest();

private:
    void OnCreate() override;
};
