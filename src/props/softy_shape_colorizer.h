#pragma once

#include "engine/core/gradient.h"
#include "props/softy_shape.h"

namespace Brendix::Softy {

/// Spreads a gradient over a shape's fragments, from left to right or from the bottom up.
class SoftyShapeColorizer : public Component {
public:
    Ref<SoftyShape> softyShape;
    Gradient gradient;
    bool orderByY = false;
    bool updateEachFrame = false;

protected:
    void OnFirstFrame() override { SetupFragmentColors(); }
    void OnFrame() override {
        if (updateEachFrame) SetupFragmentColors();
    }

private:
    void SetupFragmentColors() const;
};

}  // namespace Brendix::Softy
