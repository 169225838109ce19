#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rounded_panel.h"

/// The sober look of placeholders and the options panel, which sets them apart from the game.
namespace Plain {

inline constexpr Color kPaper = Rgb(0xf6f7fb);
inline constexpr Color kInk = Rgb(0x2b3445);
inline constexpr Color kFaintInk = Rgb(0x707b90);
inline constexpr Color kTrack = Rgb(0xdde2ec);
inline constexpr Color kAccent = Rgb(0x3f7bf0);

/// A canvas that outlives every scene.
Canvas& CreateKeptCanvas(std::string name, int sortOrder);

/// Dims the whole screen and stops the pointer.
SceneObject& AddBackdrop(SceneObject& parent, std::string name);
RoundedPanel& AddCard(SceneObject& parent, std::string name, const UiLayout& layout, Color color = kPaper);
Label& AddText(SceneObject& parent, const std::string& text, const UiLayout& layout, float fontSize,
               Color color = kInk);
/// The button's object is named after its text.
Button& AddButton(SceneObject& parent, const std::string& text, const UiLayout& layout,
                  Color color = kAccent);

}  // namespace Plain
