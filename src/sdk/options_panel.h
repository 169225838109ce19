#pragma once

#include <functional>
#include <string>

#include "engine/ui/ui_rect.h"

/// A list of options for testers, which a small tab at the left edge of the screen opens. Rows appear in the
/// order added.
class OptionsPanel : public Component {
public:
    /// On a canvas of its own that outlives every scene.
    static OptionsPanel& Create();

    void AddCategory(const std::string& name);
    /// Shows what `get` gives, faintly, until a number has been entered; from then on, that number.
    void AddRange(const std::string& name, int min, int max, std::function<int()> get,
                  std::function<void(int)> set);
    void AddSwitch(const std::string& name, const std::function<bool()>& get, std::function<void(bool)> set);
    /// The button closes the panel, so that the tester sees what it did.
    void AddButton(const std::string& name, std::function<void()> action);

private:
    void OnLateFrame() override;

    /// A new row at the bottom of the card, which grows to hold it.
    SceneObject& AddRow(const std::string& name, float height);
    SceneObject& AddNamedRow(const std::string& name);

    Ref<SceneObject> backdrop;
    Ref<UiRect> card;
    float rowsHeight = 0;
    Event<> OnRefresh;  ///< Has every row show its value.
};
