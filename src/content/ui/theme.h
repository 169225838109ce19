#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/icons.h"
#include "engine/ui/label.h"
#include "engine/ui/rounded_panel.h"

/// The look that all the screens share. Sizes are canvas units.
namespace Theme {

inline constexpr Color kInk = Rgb(0x2c3a66);
inline constexpr Color kFaintInk = Rgb(0x8f9bbd);
inline constexpr Color kMist = Rgb(0xe6edfb);
inline constexpr Color kBlue = Rgb(0x3d8bff);
inline constexpr Color kGreen = Rgb(0x35c96b);
inline constexpr Color kOrange = Rgb(0xff9f24);
inline constexpr Color kRed = Rgb(0xff5c6c);
inline constexpr Color kYellow = Rgb(0xffcf33);

/// The drawing pad, which a native ad covers while a panel is open. Panels keep above it.
inline const UiLayout kPadArea = UiLayout::At(Anchor::kBottom, {0, 376}, {1000, 500});

/// A strip as wide as the reference screen down the middle of `parent`, so that a wide window does not
/// pull a screen apart.
UiRect& AddColumn(const Component& parent, std::string name);

/// A panel with fully round ends, which the pointer passes through.
RoundedPanel& AddPill(const Component& parent, std::string name, const UiLayout& layout, Color color);

/// The white card of a panel or a dialog.
RoundedPanel& AddCard(const Component& parent, std::string name, const UiLayout& layout);

/// A coloured band across the top edge of `card`, with its title.
void AddTitle(const Component& card, const std::string& chinese, const std::string& english, Color color);

RoundedPanel& AddCoinIcon(const Component& parent, const UiLayout& layout);
/// Makes `disc` look like a coin.
void PaintAsCoin(RoundedPanel& disc);

/// Text that is as large as its box is high, or smaller if it must be.
template <class Kind = Label>
Kind& AddText(const Component& parent, const std::string& text, const UiLayout& layout, Color color = kInk) {
    auto& label = AddUi<Kind>(parent, "Text", layout);
    label.text = text;
    label.fontSize = layout.size.y;
    label.color = color;
    return label;
}

/// Makes white text readable over the world.
void Outline(TextGraphic& text, Color color = kInk);

struct ButtonFace {
    const char* icon = "";
    const char* chinese = "";
    const char* english = "";  ///< Also the name of the button's object.
    Color color = kBlue;
};

/// An icon with two lines of words beside it. The upper line is on the child "Caption".
Button& AddButton(const Component& parent, const UiLayout& layout, const ButtonFace& face);
/// An icon alone, on a disc.
Button& AddRoundButton(const Component& parent, const UiLayout& layout, const ButtonFace& face);

}  // namespace Theme
