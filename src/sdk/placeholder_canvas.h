#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/ui/ui_rect.h"
#include "sdk/placeholder_page.h"

/// Where the stand-ins draw: a canvas above the game's that outlives every scene.
class PlaceholderCanvas : public Component {
public:
    static PlaceholderCanvas& Create();

    /// The banners that are open share the strip at the bottom of the screen.
    void ShowBanner(const std::string& position);
    /// The ad follows `area`, and ends with it.
    void ShowNativeAd(const std::string& position, UiRect& area);
    /// Removes the banner or native ad of `position`, if there is one.
    void Remove(const std::string& position);

    /// Pages are shown one at a time, in the order asked. While one is open, the game gets no input.
    void ShowPage(PlaceholderPage page, std::function<void(bool accepted)> onClosed = {});

private:
    struct NativeAd {
        Ref<UiRect> area;
        Ref<UiRect> view;
    };
    struct QueuedPage {
        PlaceholderPage page;
        std::function<void(bool)> onClosed;
    };

    void OnLateFrame() override;

    void ArrangeBanners();
    void ShowFirstPage();
    void FinishPage(bool accepted);

    Ref<SceneObject> adLayer;  ///< Below the pages.
    std::map<std::string, Ref<UiRect>> banners;
    std::map<std::string, NativeAd> nativeAds;
    std::deque<QueuedPage> pages;  ///< The first is on screen.
};
