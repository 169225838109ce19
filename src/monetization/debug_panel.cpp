/*
 * Builds the test build's options panel and connects its reload request to the level system. The
 * panel's entries read and write one DebugOptions object through bound getters and setters, so it
 * keeps no values here.
 */
#include "monetization/debug_panel.h"

#include "framework/debug_options.h"
#include "monetization/main_scene_ad.h"
#include "monetization/zarn_ads_manager.h"
#include "sdk/options_panel.h"

namespace {

void ReloadCurrentLevel() {
    // Without a main scene there is no level system to ask, and the request is dropped.
    if (!MainSceneAd::instance) return;
    BrendixCore::LevelSystem& levels = *MainSceneAd::instance->levelSystem;
    levels.LoadLevel(levels.CurrentLevelNumber(), false);
}

void ListOptions(OptionsPanel& panel, DebugOptions& options) {
    panel.AddCategory("测试赛道");
    // The caption spells out the range by hand, so a change to kTestTrackCount must be repeated
    // there.
    panel.AddRange("赛道数(1~37)", 1, DebugOptions::kTestTrackCount,
                   std::bind_front(&DebugOptions::Level, &options),
                   [&options](int track) { options.SetLevel(track); });
    panel.AddSwitch("启用测试赛道", std::bind_front(&DebugOptions::UseTestLevel, &options),
                    std::bind_front(&DebugOptions::SetUseTestLevel, &options));
    panel.AddButton("重新加载关卡", [&options] { options.SetLevel(); });

    panel.AddCategory("无广告");
    panel.AddSwitch("无广告", std::bind_front(&DebugOptions::NoAds, &options),
                    std::bind_front(&DebugOptions::SetNoAds, &options));
}

}  // namespace

void InstallDebugPanel() {
    // Checked before anything is created, so other builds get neither options nor panel.
    if (!ZarnAdsManager::IsTest()) return;
    DebugOptions& options = CreateAsset<DebugOptions>();
    options.OnReloadRequested.Add(options, ReloadCurrentLevel);
    ListOptions(OptionsPanel::Create(), options);
}
