#pragma once

#include <string>

#include "engine/ui/image.h"

/// What a full-screen placeholder says, and how it ends.
struct PlaceholderPage {
    std::string icon{};
    std::string title{};
    std::string text = "占位页面 Placeholder page\nA store's build shows its own here.";
    std::string acceptLabel = "关闭 Close";
    std::string cancelLabel{};  ///< May be empty, unless the page plays.
    /// Above 0, the page has no accept button, and is accepted once it has played this many real seconds.
    float seconds = 0;
};

/// A placeholder page on screen, over a backdrop that stops the pointer.
class PlaceholderPageView : public Component {
public:
    static PlaceholderPageView& Add(SceneObject& parent, const PlaceholderPage& page);

    /// Raised once, with whether the page was accepted. The view is gone by then.
    Event<bool> OnClosed;

private:
    void AddButton(SceneObject& card, const std::string& label, const UiLayout& layout, bool accepts);
    void AddPlaybackBar(SceneObject& card, float seconds);
    void Close(bool accepted);
};
