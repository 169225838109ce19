/*
 * Gives out pooled rows in call order: on each pass the nth call to Button gets the nth row,
 * whatever its label. A click only sets the flag of its row, which the next pass hands to the
 * caller and then clears. Rows are made on demand and afterwards only deactivated, so their
 * indices stay valid for the click listeners.
 */
#include "engine/ui/immediate_ui.h"

#include <limits>

#include "engine/core/service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rounded_panel.h"

namespace {

constexpr Vec2 kRowSize{480, 88};
constexpr float kGap = 16;

}  // namespace

bool ImmediateUi::Button(const std::string& label) {
    if (rowsInUse == rows.size()) AddRow();
    Row& row = rows[rowsInUse++];
    row.object->SetActive(true);
    row.object->FindInChildren<Label>()->text = label;
    return row.clicked;
}

void ImmediateUi::RunPass() {
    rowsInUse = 0;
    // By index, as a listener may make or destroy others.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        ImmediateUiListener* listener = listeners[i];
        const auto* component = dynamic_cast<const Component*>(listener);
        if (component && component->IsRunning()) Guarded(*component, [&] { listener->OnImmediateUi(*this); });
    }
    // Flags are cleared only after the listeners have run, or a click would be lost before its
    // caller saw it.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].clicked = false;
        rows[i].object->SetActive(i < rowsInUse);
    }
}

void ImmediateUi::AddRow() {
    if (!canvas) {
        canvas = SceneObject::Create("Immediate UI");
        canvas->KeepAcrossScenes();
        canvas->Add<Canvas>().sortOrder = std::numeric_limits<int>::max();
    }

    const std::size_t index = rows.size();
    // Row 0 is centred at (256, -60) and row 1 at (256, -164), as y points up from the top left
    // anchor.
    const Vec2 center =
        (kRowSize / 2.0f + kGap + Vec2(0, kRowSize.y + kGap) * static_cast<float>(index)) * Vec2(1, -1);
    auto& panel = AddUi<RoundedPanel>(*canvas, "Button", UiLayout::At(Anchor::kTopLeft, center, kRowSize));
    panel.color = Rgb(0x263040, 0.9f);
    panel.cornerRadius = kGap;
    // Captures the index, as rows move in memory when the vector grows.
    panel.Object().Add<::Button>().OnClick.Add(*this, [this, index] { rows[index].clicked = true; });
    AddUi<Label>(panel, "Label", UiLayout::Fill(Vec2(kGap)));
    rows.push_back({panel.Object()});
}

ImmediateUiListener::ImmediateUiListener() {
    Service<ImmediateUi>().listeners.push_back(this);
}

ImmediateUiListener::~ImmediateUiListener() {
    std::erase(Service<ImmediateUi>().listeners, this);
}
