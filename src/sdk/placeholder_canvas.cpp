/*
 * Draws the placeholder ads and pages. Banners and native ads are kept by position in two maps and
 * drawn on the ad layer; pages wait in a queue whose first entry is on screen. Banners are laid
 * out when one comes or goes, native ads in every late frame, since their areas may move.
 */
#include "sdk/placeholder_canvas.h"

#include "engine/input/input.h"
#include "sdk/desktop_sdks.h"
#include "sdk/plain_widgets.h"

namespace {

constexpr int kSortOrder = 1000;

UiRect& AddAdCard(SceneObject& parent, const std::string& position, float cornerRadius) {
    RoundedPanel& card = Plain::AddCard(parent, position, UiLayout::Fill());
    card.cornerRadius = cornerRadius;
    card.outlineWidth = 4;
    card.outlineColor = Plain::kTrack;
    const std::string text = fmt::format("占位广告 Placeholder ad\n{}", position);
    Plain::AddText(card.Object(), text, UiLayout::Fill({20, 12}), 32, Plain::kFaintInk);
    return card.Rectangle();
}

}  // namespace

PlaceholderCanvas& PlaceholderCanvas::Create() {
    SceneObject& root = Plain::CreateKeptCanvas("Placeholders", kSortOrder).Object();
    auto& canvas = root.Add<PlaceholderCanvas>();
    canvas.adLayer = AddUi(root, "Ads").Object();
    return canvas;
}

void PlaceholderCanvas::ShowBanner(const std::string& position) {
    // Asking again for an open banner changes nothing.
    if (banners.contains(position)) return;
    banners[position] = AddAdCard(*adLayer, position, 0);
    ArrangeBanners();
}

void PlaceholderCanvas::ShowNativeAd(const std::string& position, UiRect& area) {
    // Creates an empty entry for a new position. A known one keeps its view and just moves to the
    // new area.
    NativeAd& ad = nativeAds[position];
    ad.area = area;
    if (ad.view) return;
    // It stays unseen until it has been laid over its area.
    ad.view = AddAdCard(*adLayer, position, 24);
    ad.view->Object().SetActive(false);
}

void PlaceholderCanvas::Remove(const std::string& position) {
    // `extract` takes the entry out of the map first, so no entry is left that refers to the
    // destroyed object. An empty result means there was no such ad.
    if (const auto ad = nativeAds.extract(position)) ad.mapped().view->Object().DestroyImmediately();
    if (const auto banner = banners.extract(position)) {
        banner.mapped()->Object().DestroyImmediately();
        ArrangeBanners();
    }
}

void PlaceholderCanvas::ShowPage(PlaceholderPage page, std::function<void(bool)> onClosed) {
    pages.push_back({std::move(page), std::move(onClosed)});
    // If other pages are waiting, FinishPage will get to this one in its turn.
    if (pages.size() == 1) ShowFirstPage();
}

void PlaceholderCanvas::OnLateFrame() {
    const float pixelsPerUnit = Object().Get<Canvas>().ScaleFactor();
    for (const auto& [position, ad] : nativeAds) {
        // When the area is gone the view is hidden but its entry stays, ready for a new area.
        ad.view->Object().SetActive(static_cast<bool>(ad.area));
        if (!ad.area) continue;
        const Rect pixels = ad.area->ScreenRect();
        // The area is measured in pixels, the layout in canvas units: at a scale factor of 2, an
        // area 400 pixels wide gets a view of 200 units.
        ad.view->SetLayout(
            UiLayout::At(Anchor::kBottomLeft, pixels.Center() / pixelsPerUnit, pixels.size / pixelsPerUnit));
    }
}

void PlaceholderCanvas::ArrangeBanners() {
    float left = 0;
    for (const auto& [position, banner] : banners) {
        // Each banner gets an equal share, in the order of the position names: two of them span 0
        // to 0.5 and 0.5 to 1.
        const float right = left + 1 / static_cast<float>(banners.size());
        banner->SetLayout({.anchorMin = {left, 0},
                           .anchorMax = {right, 0},
                           .pivot = Anchor::kBottom,
                           .position = {},
                           .size = {0, kBannerHeight}});
        left = right;
    }
}

void PlaceholderCanvas::ShowFirstPage() {
    // Must come before the return: after the last page the queue is empty, and this call gives the
    // keys back to the game.
    Input::SetKeysIgnored(!pages.empty());
    if (pages.empty()) return;
    PlaceholderPageView::Add(Object(), pages.front().page)
        .OnClosed.Add(*this, &PlaceholderCanvas::FinishPage);
}

void PlaceholderCanvas::FinishPage(bool accepted) {
    // The queue moves on first, because the callback may throw or ask for another page.
    const auto onClosed = std::move(pages.front().onClosed);
    // Destroys the entry, which is why the callback was moved out of it.
    pages.pop_front();
    ShowFirstPage();
    if (onClosed) onClosed(accepted);
}
