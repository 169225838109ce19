/*
 * Opens and closes the exit dialog, swapping the push item for the native ad while it is up.
 * IsShowing is shared by all dialogs, while isOpen tells whether this one set it.
 */
#include "monetization/exit_view.h"

#include "monetization/zarn_ads_manager.h"
#include "sdk/channel_sdk.h"

void ExitView::Show() {
    if (IsShowing) return;
    IsShowing = true;
    isOpen = true;
    Object().SetActive(true);

    ZarnAdsManager::showInterstitial(ZarnAdsManager::exit_game);
    ZarnPushItem::HideCurrentZarnPushItem();
    ZarnAdsManager::instance->showOriginAds(true);
}

void ExitView::OnFirstFrame() {
    exitBtn->OnClick.Add(*this, &ExitView::OnExitBtnClick);
    cancelBtn->OnClick.Add(*this, &ExitView::OnCanelBtnClick);
    if (closeBtn) closeBtn->OnClick.Add(*this, &ExitView::OnCanelBtnClick);
}

void ExitView::OnDestroy() {
    // Otherwise IsShowing would stay true and block every later Show.
    if (isOpen) Close();
}

void ExitView::OnExitBtnClick() {
    Close();
    ChannelSdk::Current().ExitApplication();
}

void ExitView::Close() {
    IsShowing = false;
    isOpen = false;
    Object().SetActive(false);

    ZarnPushItem::ShowCurrentZarnPushItem();
    ZarnAdsManager::hideOriginAds();
}
