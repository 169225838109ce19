/*
 * Creates plain interface pieces with their look already set, and returns the new component or
 * object for further setup. AddButton stacks the others: a card as the face, a text on it, and the
 * Button on the card's own object, so that the whole face belongs to the button.
 */
#include "sdk/plain_widgets.h"

namespace Plain {

Canvas& CreateKeptCanvas(std::string name, int sortOrder) {
    SceneObject& root = SceneObject::Create(std::move(name));
    root.KeepAcrossScenes();
    return root.Add<Canvas>([sortOrder](Canvas& canvas) { canvas.sortOrder = sortOrder; });
}

SceneObject& AddBackdrop(SceneObject& parent, std::string name) {
    Image& backdrop = AddUi<Image>(parent, std::move(name));
    backdrop.color = Rgb(0x141a26, 0.72f);
    return backdrop.Object();
}

RoundedPanel& AddCard(SceneObject& parent, std::string name, const UiLayout& layout, Color color) {
    RoundedPanel& card = AddUi<RoundedPanel>(parent, std::move(name), layout);
    card.color = color;
    return card;
}

Label& AddText(SceneObject& parent, const std::string& text, const UiLayout& layout, float fontSize,
               Color color) {
    Label& label = AddUi<Label>(parent, "Text", layout);
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

Button& AddButton(SceneObject& parent, const std::string& text, const UiLayout& layout, Color color) {
    SceneObject& face = AddCard(parent, text, layout, color).Object();
    // White on every face, so a color passed in must be dark enough for the text to be read.
    AddText(face, text, UiLayout::Fill({12, 8}), 44, kWhite);
    return face.Add<Button>();
}

}  // namespace Plain
