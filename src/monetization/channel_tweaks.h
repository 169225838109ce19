#pragma once

#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"

// Each of these fits one element of the UI to the channel, at its first frame.

/// The customer-service contact of the "oppo" channel. Elsewhere it removes its object.
class OppoChannelSetting : public Component {
public:
    Ref<RichLabel> text;

private:
    void OnFirstFrame() override;
};

/// The feedback address of the "vivo" channels. Elsewhere it removes its object.
class VivoEmailAddressText : public Component {
public:
    Ref<RichLabel> text;

private:
    void OnFirstFrame() override;
};

/// On the "ad4399" channel, rewords the label of its object to "give up".
class Channel4399Setting : public Component {
private:
    void OnFirstFrame() override;
};

/// Makes the button of its object open the "oppo" channel's other games. Elsewhere it removes its object.
class MoreGameBtn : public Component {
public:
    void OpebMoreGame();

private:
    void OnFirstFrame() override;
};

/// Marks an element that is the same on every channel.
class CommonChannelSetting : public Component {
public:
    static constexpr const char* CommonChannelSettingStr = "CommonChannelSettingStr";
    static inline PerRun<bool> setSucai{false};

    static void Work() {}
};
