/*
 * Shows the cross-promotion at the first frame, and again after the privacy settings if the flag
 * allows.
 */
#include "monetization/pelmo_settings_menu.h"

#include "sdk/publisher_sdk.h"

void PelmoSettingsMenu::ShowGdpr() {
    PublisherSdk::Current().ShowPrivacySettings([self = Ref(*this)] {
        // The flag is read when the settings report back, not when they open.
        if (self && self->showCrossPromoOnGdprClosed) PublisherSdk::Current().ShowCrossPromo();
    });
}

void PelmoSettingsMenu::HideCrossPromo() {
    PublisherSdk::Current().HideCrossPromo();
}

void PelmoSettingsMenu::OnFirstFrame() {
    PublisherSdk::Current().ShowCrossPromo();
}
