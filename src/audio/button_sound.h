#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"

/// Makes the button on its own object click aloud. The scene needs an `AudioMrg`.
class ButtonSound : public Component {
protected:
    void OnFirstFrame() override;

private:
    void OnButtonClick();

    Ref<Button> button;
};
