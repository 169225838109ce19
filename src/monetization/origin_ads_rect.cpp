/*
 * Fits a square into the panel's rectangle and has the channel cover it with a native ad, which is
 * opened and closed by one position name.
 */
#include "monetization/origin_ads_rect.h"

#include "sdk/channel_sdk.h"

namespace {

constexpr const char* kPosition = "load_msg";

}  // namespace

void OriginAdsRect::ShowAds() {
    // A call may come before the first frame, so the square is sized here if need be.
    if (!rectTrans) Init();
    if (!realTrans) return;
    ChannelSdk::Current().OpenNativeAd(*realTrans, kPosition);
    isShowing = true;
}

void OriginAdsRect::HideAds() {
    ChannelSdk::Current().CloseAd(kPosition);
    isShowing = false;
}

void OriginAdsRect::OnFirstFrame() {
    if (!rectTrans) Init();
}

void OriginAdsRect::Init() {
    rectTrans = Object().Get<UiRect>();
    // Halves go to the even neighbour.
    const float side = std::nearbyint(std::min(rectTrans->Width(), rectTrans->Height()));
    if (realTrans) realTrans->SetSize(Vec2(side));
}
