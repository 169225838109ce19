#pragma once

#include "engine/core/service.h"
#include "engine/ui/ui_rect.h"

/// The main screen's slot for a native mini video, which gives way to popups.
class ZarnPushItem : public Component {
public:
    static inline Ref<ZarnPushItem> currentZarnPushItem;

    Ref<UiRect> content;  ///< What the ad covers.
    bool isShowing = false;

    void Show();
    /// Closes the ad for good: a closing popup does not bring it back.
    void Close();
    /// Closes the ad, but stays the current item.
    void Hide();
    /// Opens the ad again, unless it is marked as showing.
    void CheckShow();

    /// A popup opens over the slot.
    static void HideCurrentZarnPushItem();
    /// A popup closes; the slot returns after the last one.
    static void ShowCurrentZarnPushItem();

private:
    void OpenAd();

    static inline PerRun<int> popWindowsNum{0};
};
