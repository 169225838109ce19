#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

class TextBlock;

/// What plain and rich labels share: text in Latin, Chinese and the icons of `Icon`, in a rectangle.
class TextGraphic : public Graphic {
public:
    std::string text;     ///< UTF-8; "\n" starts a new line.
    float fontSize = 48;  ///< The height of an em, in canvas units.
    Vec2 alignment = Anchor::kCenter;
    bool wrap = false;        ///< Breaks lines at the rectangle's width.
    bool shrinkToFit = true;  ///< Makes the text smaller where it would not fit the rectangle.

    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Color shadowColor = kTransparent;
    Vec2 shadowOffset{0, -4};

    void Draw(Brush& brush, const Rect& area) override;

protected:
    explicit TextGraphic(bool readsTags) : readsTags(readsTags) { blocksRays = false; }

private:
    bool readsTags;
    std::shared_ptr<TextBlock> block;
};

/// Shows its text just as it is written.
class Label final : public TextGraphic {
public:
    Label() : TextGraphic(false) {}
};

/// Understands `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `<size=60%>`, ended by `</color>` and `</size>`.
class RichLabel final : public TextGraphic {
public:
    RichLabel() : TextGraphic(true) {}
};
