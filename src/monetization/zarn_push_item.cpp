/*
 * Opens and closes one slot's ad around the popups over it: `Show` makes the slot current, and
 * popups then reach it through static calls that share a count.
 */
#include "monetization/zarn_push_item.h"

#include "sdk/channel_sdk.h"

namespace {

constexpr const char* kPosition = "mini_video";

}  // namespace

void ZarnPushItem::Show() {
    if (isShowing) return;
    isShowing = true;
    currentZarnPushItem = this;
    OpenAd();
}

void ZarnPushItem::Close() {
    // With no current item, popups leave both the ad and the count alone.
    currentZarnPushItem = nullptr;
    Hide();
}

void ZarnPushItem::Hide() {
    isShowing = false;
    ChannelSdk::Current().CloseAd(kPosition);
}

void ZarnPushItem::CheckShow() {
    if (!isShowing) OpenAd();
}

void ZarnPushItem::HideCurrentZarnPushItem() {
    if (!currentZarnPushItem) return;
    popWindowsNum = popWindowsNum + 1;
    currentZarnPushItem->Hide();
}

void ZarnPushItem::ShowCurrentZarnPushItem() {
    if (!currentZarnPushItem) return;
    popWindowsNum = popWindowsNum - 1;
    // Two stacked popups count 1, 2 and then 1, 0, so only the second closing gets here.
    if (popWindowsNum <= 0) currentZarnPushItem->CheckShow();
}

void ZarnPushItem::OpenAd() {
    Log::Info("open {}", kPosition);
    ChannelSdk::Current().OpenNativeAdWhenReady(*content, kPosition);
}
