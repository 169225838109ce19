#pragma once

#include "audio/draw_sfx.h"

/// Gives a `DrawSfx` one start and one stop for each stroke, however a pad's events come: a press may begin
/// twice, an end may come without a beginning, and a short stroke never ends. Letting go always stops it.
class DrawSfxGate : public Component {
public:
    Ref<DrawSfx> sfx;

    void Begin();
    void End();

protected:
    void OnFrame() override;
    void OnDisable() override { End(); }

private:
    bool sounding = false;
};
