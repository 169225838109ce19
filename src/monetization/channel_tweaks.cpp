/*
 * Asks for the channel once, at each component's first frame, and then fills in, rewords or
 * removes the element. Contact details come from the channel's configuration by key, while the
 * "give up" wording is fixed here.
 */
#include "monetization/channel_tweaks.h"

#include "engine/ui/button.h"
#include "engine/ui/text_3d.h"
#include "monetization/zarn_ads_manager.h"
#include "sdk/channel_sdk.h"

namespace {

constexpr const char* kGiveUp = "放弃";

/// Leaves the label as it is if the channel has no value for `key`.
void ShowConfigValue(const Ref<RichLabel>& label, const std::string& prefix, const std::string& key) {
    const std::string value = ChannelSdk::Current().ConfigValue(key);
    if (!value.empty()) label->text = prefix + value;
}

}  // namespace

void OppoChannelSetting::OnFirstFrame() {
    if (ZarnAdsManager::IsOppoChannel()) {
        ShowConfigValue(text, "客服 QQ:", "QQ");
    } else {
        // The whole object goes, not just this component, so anything else on it disappears as
        // well.
        Object().Destroy();
    }
}

void VivoEmailAddressText::OnFirstFrame() {
    if (ZarnAdsManager::IsVivoChannel()) {
        ShowConfigValue(text, "反馈邮箱:", "Email");
    } else {
        Object().Destroy();
    }
}

void Channel4399Setting::OnFirstFrame() {
    if (!ZarnAdsManager::Is4399Channel()) return;
    // Tries the plain label, then the rich one, then the 3D text, and rewords only the first
    // found. An object with none is left alone.
    if (const Ref<Label> text = Object().Find<Label>()) {
        text->text = kGiveUp;
    } else if (const Ref<RichLabel> richTextLabel = Object().Find<RichLabel>()) {
        richTextLabel->text = kGiveUp;
    } else if (const Ref<Text3D> textMesh = Object().Find<Text3D>()) {
        textMesh->text = kGiveUp;
    }
}

void MoreGameBtn::OpebMoreGame() {
    ChannelSdk::Current().OpenMoreGames();
}

void MoreGameBtn::OnFirstFrame() {
    if (!ZarnAdsManager::IsOppoChannel()) {
        // On other channels the object is removed without looking for a button, so no listener is
        // added.
        Object().Destroy();
    } else if (const Ref<Button> button = Object().Find<Button>()) {
        button->OnClick.Add(*this, &MoreGameBtn::OpebMoreGame);
    }
}
