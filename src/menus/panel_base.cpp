/*
 * Switches the canvas group's visibility and input together, leaving the object active, and brings
 * the native ad along if showOriginAds is set.
 */
#include "menus/panel_base.h"

#include "monetization/zarn_ads_manager.h"

void PanelBase::Show() {
    SetShowing(true);
    if (showOriginAds) ZarnAdsManager::instance->showOriginAds(false);
}

void PanelBase::Hide() {
    SetShowing(false);
    if (showOriginAds) ZarnAdsManager::hideOriginAds();
}

void PanelBase::SetShowing(bool showing) {
    isShowing = showing;
    canvasGroup->alpha = showing ? 1 : 0;
    canvasGroup->interactable = showing;
    canvasGroup->blocksRays = showing;
}
