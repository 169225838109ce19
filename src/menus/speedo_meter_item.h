#pragma once

#include "engine/ui/label.h"
#include "engine/ui/wedge.h"

/// One slice of the reward dial. It grows a little while the needle is on it.
class SpeedoMeterItem : public Component {
public:
    int factor = 0;
    Ref<RichLabel> text;
    Ref<Wedge> shape;
    float activeScale = 1.1f;
    float scaleSpeed = 15;  ///< Per second.

    int Factor() const { return factor; }
    Ref<Wedge> Shape() const { return shape; }
    bool Active() const { return active; }
    void SetActiveState(bool activate) { active = activate; }

private:
    void OnCreate() override;
    void OnFrame() override;

    bool active = false;
    Vec3 defaultScale;
};
